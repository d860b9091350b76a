// Forward declarations of the records, for headers that only pass them around.
#pragma once

#include <vector>

class JsonFields;

// A game and what it holds.
struct DataSave;
struct DataStorySetting;
struct DataGroup;
struct DataSubGroup;
struct DataRelation;
struct DataAllyGroup;
struct DataBuilding;
struct DataCity;
struct DataStation;
struct DataHarbour;
struct DataSheshi;
struct DataHero;
struct DataItem;
struct DataArmy;
struct DataTask;
struct DataEvent;
struct DataMap;
struct DataStatics;
struct TargetInfo;

// A scenario.
struct DataStory;
struct DataStoryCfg;
struct DataStoryInfo;
struct EventInfo;
struct MapInfo;
struct MapObjInfo;
struct Res;

// Rules.
struct DataFix;
struct AICfg;
struct AIMetric;
struct BgmInfo;
struct BuildingFix;
struct CityInfo;
struct DifangInfo;
struct DixingInfo;
struct FixLegends;
struct FormatInfo;
struct GroupFix;
struct GuanzhiInfo;
struct HeroInfo;
struct ItemInfo;
struct JueweiInfo;
struct SheshiInfo;
struct SkillInfo;
struct SzCardInfo;
struct TechInfo;
struct WeaponInfo;
struct ZhanfaInfo;
struct ZhouInfo;

// What outlives a game.
struct DataCustomGroup;
struct DataCustomHero;
struct DataDebugCfg;
struct DataPlayerHero;
struct DataPlayerHeroMeta;
struct DataResPack;
struct DataSysSetting;
struct MetaDataResPack;
struct MetaDataStory;
struct MetaStoryIndex;
struct RandomModeParam;

struct TileData;

using HeroList = std::vector<DataHero*>;
