// The overview of the land: its picture, the cities' areas, and markers for buildings and armies.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

/// What the areas are coloured by.
enum class MINIMAP_BASE_MODE { MAP_NORMAL, MAP_GROUPCOLOR, MAP_ZHOU, MAP_DIFANG };

/// The bits that say what is marked.
namespace MINIMAP_OPTION {
inline constexpr int CITY = 1;
inline constexpr int HARBOUR = 2;
inline constexpr int STATION = 4;
inline constexpr int ARMY = 8;
inline constexpr int CLICKABLE = 16;
inline constexpr int CAMERA = 32;
inline constexpr int CITYNAME = 128;
inline constexpr int RELATION = 256;
inline constexpr int UNIT_GROUPCOLOR = 512;
}  // namespace MINIMAP_OPTION

/// A symbol on a disc of its owner's colour, within a ring that shows how he stands to the viewer.
class minimap_unit : public engine::Widget {
public:
    minimap_unit(std::string name, const char* symbol, float side);

    void updateByGroup(const DataGroup* owner, const DataGroup* myGroup);

    engine::Picture& m_rel_color;
    engine::Picture& m_group_color;
    engine::Picture& m_base;
    engine::Label& m_text_name;
};

/// Fits its picture into whatever size it is given. The marker of a city is named "city_" and its id.
class minimap : public engine::Widget {
public:
    explicit minimap(std::string name = "minimap");

    /// The buildings are those of the running game.
    void load(const MapInfo& mapinfo, const std::vector<DataCity*>& citylist,
              const std::vector<DataStation*>& stationlist, const std::vector<DataHarbour*>& harborlist);
    bool isLoaded() const { return !m_unit_city.empty(); }
    /// Without `myGroup` there are no relation colours. Without a list, the army markers stay where they are.
    void setMode(const DataGroup* myGroup, MINIMAP_BASE_MODE base_mode, int optionbits,
                 const std::vector<DataArmy*>* darmylist = nullptr);
    /// Makes the cities at these places of the loaded list blink, and no others.
    void indicateCitys(const std::vector<int>& city_idxs);
    void clean();
    void close() { hide(); }

    static engine::Vec2 getBuildingPercentOfMap(const DataBuilding& building);
    static engine::Vec2 getArmyPercentOfMap(const DataArmy& army);

    std::function<void(int cityid)> OnClick;

protected:
    void update(float seconds) override;

private:
    struct Marker {
        minimap_unit* unit;
        int sheshiid;
    };

    void fitMapWithParent();
    void spreadCityNames();
    void addAreas(const MapInfo& mapinfo, engine::Vec2 pictureSize);
    Marker addMarker(const DataBuilding& building, const std::string& kind, float side);
    void colorAreas(MINIMAP_BASE_MODE base_mode);
    void placeArmies(const std::vector<DataArmy*>& armies, const DataGroup* myGroup, bool relations);

    engine::Picture& m_map;
    // Each covers the picture; from back to front.
    engine::Widget& m_areas;
    engine::Widget& m_indicators;
    engine::Widget& m_buildings;
    engine::Widget& m_armies;
    engine::Widget& m_difangs;
    engine::Widget& m_zhous;

    std::map<int, engine::Picture*> m_areas_dic;  // by city
    std::vector<Marker> m_unit_city, m_unit_station, m_unit_harbor;
    float m_aspect = 1;
    engine::Vec2 m_fitted{};  // the picture's size when it was last fitted
    float m_blinking = 0;
    engine::Vec2 m_namesSpreadFor{};  // the size of the map when the names were last placed
};
