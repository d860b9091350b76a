// A facility on the map: its model in its owner's colours, his flag, its fires and the din of a siege.
// It reads its owner from the record in every frame, and so needs no word of a capture.
#pragma once

#include "map3d/view/map_object_view.h"
#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

class ViewFlag;

class ViewSheshi3D : public ViewMapObject {
public:
    static constexpr const char* MODEL_DEVING = "def:sheshis/s_deving.model";

    explicit ViewSheshi3D(const DataSheshi& sheshi) : m_sheshi(sheshi) {}

    const DataSheshi& sheshi() const { return m_sheshi; }
    std::string ModelName() const override;
    /// A city, gate or harbour under fog. Lesser facilities are hidden there instead.
    bool inDark() const { return m_fogged && isFixed(); }
    bool isFixed() const;

    void onCompleted();
    void setBurnLevel(GridXY xy, int level);
    void UpdateDarkStatus();

    void lateUpdate(float seconds) override;

private:
    void onCreate() override;
    void onDestroy() override;
    void OnVisible(bool visible) override;
    engine::NodePtr loadModel() const override;

    bool hasCustomModel() const;
    void dress();
    void plantFlag();
    void PlaySiegeBGM();

    const DataSheshi& m_sheshi;
    const DataGroup* m_dressedFor = nullptr;
    bool m_fogged = false;
    engine::Node* m_groundShadow = nullptr;
    ViewFlag* m_flag = nullptr;
    std::map<int, Lent> m_fire_map;  // by the packed tile
    Lent m_siegebgm;
};

/// The parts of a city's model that can show its size: "big_gov", "small_gov", and those below "houses".
class ViewCity : public engine::Component {
public:
    void SetBigCity(bool big);
    /// Shows this share of the houses, picked at random, beside those already shown.
    void SetGrade(float share);

private:
    void onCreate() override;
    std::vector<engine::NodePtr> houses() const;
};
