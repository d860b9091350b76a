// The cards of the player's own cities, gates and harbours.
#pragma once

#include <vector>

#include "ui/panels/hud/info_card.h"

/// What all three have: stores, garrison and weapons.
class PlaceDetail : public InfoCard {
protected:
    explicit PlaceDetail(std::string name);

    void fillWith(const DataBuilding& building);

    engine::Widget* m_table;

private:
    engine::Label* m_jin;
    engine::Label* m_liang;
    engine::Label* m_shibing;
    engine::Label* m_qili;
    engine::Label* m_naijiu;
    engine::Label* m_xianyi;
    engine::Label* m_fulu;
    std::vector<engine::Label*> m_weapons;
};

class ui_buildingDetail : public PlaceDetail {
public:
    ui_buildingDetail() : PlaceDetail("buildingdetail") {}

    void Show(const DataBuilding& building);
};

/// The marks of a city's speciality, and of its disaster or harvest.
class ui_citydetail_status : public engine::Widget {
public:
    ui_citydetail_status();

    void Show(const DataCity& city);

private:
    engine::Picture& m_img_sp;
    engine::Label& m_zaihai;
};

class ui_cityinfoDetail : public PlaceDetail {
public:
    ui_cityinfoDetail();

    void Show(const DataCity& city);

private:
    engine::Label& m_zaiye;
    engine::Label& m_zhian;
    engine::Label& m_bingyi;
    engine::Label& m_shijia;
    ui_citydetail_status& m_status;
};
