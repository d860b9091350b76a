// The tutorial's enemy stays at home: the lessons send the only army that comes out of Guangzong. The
// switches belong to the running scenario and are not saved, so a resumed game sets them again.
function keepEnemyAtHome() {
    Story.ai_dev_en = false;
    Story.ai_zhengbing_en = false;
    Story.ai_xunlian_en = false;
    Story.ai_shengchan_en = false;
    Story.ai_dengyong_en = false;
    Story.ai_attack_en = false;
    Story.ai_waijiao_en = false;
    Story.ai_research_tech_en = false;
}

RegGameHandler({
    OnStoryStart: function () { keepEnemyAtHome(); },
    OnStoryLoad: function () { keepEnemyAtHome(); }
});
