/*
 * Runs the screen where a scenario is chosen: a paged list on the left, a preview with a map on
 * the right. The constructor builds fixed cells once, and each reload or page turn refills them
 * from the id list and then drops the selection. A tap on a filled cell makes its scenario the
 * current one, loads it and shows it, which is what enables OK. In download mode a tap on an empty
 * cell opens the scenario manager instead. The selection is kept in Datacenter::curSid, which the
 * delete button reads too, so clearSelected must run wherever the list changes.
 */
#include "frontend/scenes/story_scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/stopwatch.h"
#include "base/strings.h"
#include "frontend/scenes/story_manager.h"
#include "services/resources/pictures.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/stories.h"
#include "state/records/names.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/lookups.h"
#include "state/store/scenario_resources.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/widgets/texts.h"
#include "ui/panels/hud/minimap.h"

using namespace engine;

namespace {

// What clearSelected puts in Datacenter::curSid while nothing is picked.
constexpr int kNoStory = -1;
constexpr int kCellsPerPage = 9;
constexpr float kListWidth = 386;
constexpr float kCellHeight = 52;
constexpr float kCellGap = 6;
constexpr float kCellPadding = 14;
constexpr engine::Color kDownloadHint = engine::Color::rgb(0xFFEB04);

// The upper bound is exclusive: kFirstCustomId itself is no lesson.
bool isLesson(int sid) { return sid >= DataStory::kTutorialId && sid < DataStory::kFirstCustomId; }

int pageCount(StoryMode mode) {
    constexpr int kMostInTheEditor = 32;
    const int most = Platform::inEditor()         ? kMostInTheEditor
                     : mode == StoryMode::HISTORY ? Cfg::SYS::MAX_SYS_STORY_NUM
                                                  : Cfg::SYS::MAX_DOWNLOAD_STORY_NUM;
    // Rounds up, so that a part-filled page counts: 32 in the editor gives (32 + 8) / 9 = 4 pages,
    // while 27 would give exactly 3.
    return (most + kCellsPerPage - 1) / kCellsPerPage;
}

// A built-in scenario shows its description alone; one with custory set gets its id, author and
// version above it.
std::string getStoryDetail(const DataStory& story) {
    const std::string description = tr("STORY.DESCRIPTION") + shown(story.info.description);
    if (!story.info.custory) return description;
    // one line each: a text loses its own line breaks
    return Translate::StrFormat("STORY.CREDIT_ID", story.sid) + "\n" +
           Translate::StrFormat("STORY.CREDIT_AUTHOR", Strings::oneLine(story.info.author)) + "\n" +
           Translate::StrFormat("STORY.CREDIT_VERSION", story.info.version) + "\n\n" + description;
}

// Asks first whether the texture can be had. The empty reference returned otherwise converts to
// false, by which showStory hides the picture.
SpriteRef coverOf(const DataStory& story) {
    if (!Datacenter::getResByRef(story.info.cover_1, ResType::TEX)) return {};
    return Datacenter::getSpr(story.info.cover_1);
}

// For the question before a deletion: slots 2 and 5 become "2,5", and an empty list gives an empty
// text.
std::string commaList(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (int number : numbers) texts.push_back(std::to_string(number));
    return Strings::join(texts, ",");
}

}  // namespace

std::vector<int> listedStories(const MetaStoryIndex& index, StoryMode mode) {
    std::vector<int> ids;
    for (const auto& [sid, story] : index.storys) {
        // The comparison picks one kind for each mode: DOWNLOAD takes the stories with custory
        // set, HISTORY those without.
        if (story.custory == (mode == StoryMode::DOWNLOAD)) ids.push_back(sid);
    }
    // The partition moves the lessons to the front in the order they had and returns the range
    // behind them, so the sort by id touches only the other scenarios.
    if (mode == StoryMode::HISTORY) std::ranges::sort(std::ranges::stable_partition(ids, isLesson));
    return ids;
}

SceneSelectStory::SceneSelectStory() : BoardScene(SCENE_NAME::SELECTSTORY, tr("STORY.TITLE")) {
    Widget& row = body().addRow("columns", 16).grow();
    addList(row);
    addPreview(row);

    m_pager = &footer().addRow("pager", style::kGap);
    m_btn_prev = &m_pager->add<Button>("prev").look("button_round").icon("arrow_left", 20).bare();
    m_text_pages = &m_pager->add<Label>("pages");
    m_btn_next = &m_pager->add<Button>("next").look("button_round").icon("arrow_right", 20).bare();
    m_btn_prev->onClick([this] { turnPage(-1); });
    m_btn_next->onClick([this] { turnPage(1); });
    // The id is read at the tap, not when the button is made, so it is that of the cell picked
    // last.
    m_btn_del = &footer().add<Button>("delete", tr("STORY.DELETE")).look("button_paper").onClick([this] {
        playSound(EFFECT::CANCEL);
        asyncDelStory(Datacenter::curSid);
    });

    // Must come last: it fills the cells, sets the pager and clears the preview, and so needs
    // every widget made above.
    reloadStoryList();
}

// Titles and buttons are pushed in the same pass, so that one cell number serves for both vectors.
// The number is within the page, not within the whole list.
void SceneSelectStory::addList(Widget& row) {
    Widget& list = row.addColumn("list", kCellGap).width(kListWidth);
    Log::info("grid.height:{0},cell.height:{1},cellnum:{2}", kCellsPerPage * (kCellHeight + kCellGap),
              kCellHeight, kCellsPerPage);
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        Button& button = list.add<Button>("story" + std::to_string(cell));
        button.height(kCellHeight).padding({kCellPadding, 4}).pack(Align::Left).onClick([this, cell] {
            playSound(EFFECT::BTN);
            onStoryBtnClicked(cell);
        });
        // A long title keeps the list's size and is clipped at its edge; picked, it scrolls.
        button.label().hide();
        m_cell_titles.push_back(&button.add<ui_text>("title", kListWidth - 2 * kCellPadding));
        m_cell_titles.back()->label().fontSize(20);
        m_cell_list.push_back(&button);
    }
}

// The prompt and the preview share one inset and take turns: showStory hides the first and shows
// the second, clearSelected does the reverse.
void SceneSelectStory::addPreview(Widget& row) {
    Widget& inset = row.add("inset").grow().background("board_inset").clip();
    m_prompt = &inset.add<Label>("prompt", tr("STORY.PROMPT")).color(style::kSoftInk);
    m_preview = &inset.addRow("preview", 16).fill(16);

    Widget& account = m_preview->addColumn("account", 10).grow();
    m_img_cover = &account.add<Picture>("cover").size(320, 180).cover();
    // One line, as a title from outside must be: one too long is drawn smaller and then ends in an ellipsis.
    m_text_title = &account.add<Label>("name").elide().fontSize(24).bold().color(style::kLacquer);
    m_text_detail = &addScrollingText(account, "detail").fontSize(19).align(Align::TopLeft);
    m_minimap = &m_preview->add<minimap>();
    m_minimap->width(398);
}

void SceneSelectStory::onOk() { goTo(SCENE_NAME::SELECTGROUP, EFFECT::BTN); }

void SceneSelectStory::onBack() { goTo(SCENE_NAME::MAINMENU, EFFECT::CANCEL); }

// Call it after anything that changes the installed scenarios. It goes back to the first page and
// drops the selection, since the old page and cell may no longer hold the same scenario.
void SceneSelectStory::reloadStoryList() {
    Log::info("reload story list");
    m_sidlist = listedStories(Datacenter::metaStoryIndex, mode);
    m_cur_page = 1;
    // Nothing installed is hidden, however many there are: past the usual number the list grows a page.
    const int listed = static_cast<int>(m_sidlist.size());
    // The larger count wins: with 4 usual pages and 40 scenarios listed, (40 + 8) / 9 = 5 pages
    // are offered.
    m_max_page = std::max(pageCount(mode), (listed + kCellsPerPage - 1) / kCellsPerPage);
    turnPage(0);
}

// Does not check the range itself: the arrows are disabled at the first and last page, which keeps
// the number between 1 and m_max_page. A step of 0 redraws the page.
void SceneSelectStory::turnPage(int by) {
    m_cur_page += by;
    refreshStoryList();
    clearSelected();
}

void SceneSelectStory::refreshStoryList() {
    for (std::size_t cell = 0; cell < m_cell_list.size(); ++cell) {
        // Pages count from 1 and cells from 0: cell 3 of page 2 is entry 3 + 9 * 1 = 12 of the
        // list.
        const std::size_t index = cell + kCellsPerPage * (m_cur_page - 1);
        const MetaDataStory* story =
            index < m_sidlist.size() ? Datacenter::getMetaStory(m_sidlist[index]) : nullptr;
        ui_text& title = *m_cell_titles[cell];
        // The cells are reused from page to page, so the colour of the download hint has to be
        // taken off before a title goes in.
        title.label().inheritColor();
        if (story) title.text(story->custory ? story->ToTitleStringWithVersion() : story->ToTitleString());
        else if (mode == StoryMode::DOWNLOAD)
            title.text(tr("SYS.TOUCH_TO_OPEN_DOWNLOAD")).label().color(kDownloadHint);
        else title.text("");
        title.setScrolling(false);
        // An empty cell can be tapped only in download mode, where it leads to the manager.
        m_cell_list[cell]->enabled(story || mode == StoryMode::DOWNLOAD);
    }
    m_pager->visible(m_max_page > 1);
    m_text_pages->text(strFormat("{0}/{1}", m_cur_page, m_max_page));
    m_btn_prev->enabled(m_cur_page > 1);
    m_btn_next->enabled(m_cur_page < m_max_page);
}

void SceneSelectStory::openStoryManager() {
    // Open also returns true after a download that failed, so the list may be read again
    // unchanged. After Back it is left as it is.
    if (panel<ui_storymanager>().Open()) reloadStoryList();
}

void SceneSelectStory::onStoryBtnClicked(int cell) {
    const std::size_t index = cell + kCellsPerPage * (m_cur_page - 1);
    if (mode == StoryMode::DOWNLOAD && index >= m_sidlist.size()) {
        m_btn_del->hide();
        return openStoryManager();
    }
    // Has to precede the next line, because it resets curSid as well as the looks of the cells.
    clearSelected();
    // The id is set before anything is loaded, so that the delete button has its target even if
    // the loading throws.
    const int sid = Datacenter::curSid = m_sidlist.at(index);
    m_cell_list[cell]->look("button");
    m_cell_titles[cell]->setScrolling(true);
    m_btn_del->visible(mode == StoryMode::DOWNLOAD);

    // Any step of reading a stranger's scenario may find it damaged, down to its pictures and map.
    std::shared_ptr<DataStory> story;
    // The story is declared outside the block so that its title is still at hand for the message
    // when a step after getRawStory fails.
    try {
        auto began = Misc::StartTime();
        story = Datacenter::getRawStory(sid);
        // The exchange hands over the old start time and sets a new one, so each log line gives
        // the time of its own step, not the sum.
        Log::info("getrawstory:{0} time:{1}", sid, Misc::DeltaTime(std::exchange(began, Misc::StartTime())));
        // Turns a missing result into an exception, so that it takes the same way out as a damaged
        // file.
        if (!story) throw std::runtime_error("it cannot be read");
        // Comes before showStory, which takes the cities, stations and harbours for the map from
        // Datacenter.
        Datacenter::loadStory(sid, /*withCustomGroup=*/false);
        Log::info("loadstory:{0} time:{1}", sid, Misc::DeltaTime(std::exchange(began, Misc::StartTime())));
        showStory(*story);
        // The success path ends here; what follows the catch runs only after a failure.
        return Log::info("loadminimap:{0} time:{1}", sid, Misc::DeltaTime(began));
    } catch (const std::exception& error) {
        Log::warning("scenario {0}: {1}", sid, error.what());
    }
    // It stays picked, so that a damaged download can be deleted.
    m_preview->hide();
    m_prompt->show();
    m_minimap->clean();
    // The title is the scenario's own, and none when not even that could be read.
    panel<ui_confirm>().Show(
        Translate::StrFormat("SYS.STORY_DAMAGED", sid, story ? shownOnOneLine(story->info.title) : ""));
}

void SceneSelectStory::showStory(const DataStory& story) {
    const SpriteRef cover = coverOf(story);
    m_img_cover->sprite(cover).visible(static_cast<bool>(cover));
    m_text_title->text(story.ToTitleString());
    m_text_detail->text(getStoryDetail(story));
    m_prompt->hide();
    m_preview->show();
    m_minimap->load(story.mapinfo, Datacenter::getCitys(), Datacenter::getStations(),
                    Datacenter::getHarbours());
    m_minimap->setMode(nullptr, MINIMAP_BASE_MODE::MAP_NORMAL,
                       MINIMAP_OPTION::CITY | MINIMAP_OPTION::UNIT_GROUPCOLOR);
    // Enabled as the last step: if anything above throws, OK stays disabled from the clearSelected
    // that began the pick.
    okButton().enabled(true);
}

// Undoes a pick both on the screen and in Datacenter, so that no scenario or game stays current
// while the prompt asks for a choice.
void SceneSelectStory::clearSelected() {
    for (Button* cell : m_cell_list) cell->look("button_paper");
    for (ui_text* title : m_cell_titles) title->setScrolling(false);
    m_btn_del->hide();
    m_preview->hide();
    m_prompt->show();
    okButton().enabled(false);
    m_minimap->clean();
    Datacenter::curSid = kNoStory;
    Datacenter::curGame = nullptr;
}

// The id must be in the index, since its title is read from there. The player is asked only if
// saves belong to the scenario, as these go with it; without saves it is deleted at once. A
// refusal drops the selection and changes nothing on disk.
void SceneSelectStory::asyncDelStory(int storyid) {
    const std::vector<int> slots = Datacenter::getSaveIdListByStoryId(storyid);
    const std::string title = Datacenter::getMetaStory(storyid)->ToTitleStringWithVersion();
    if (!slots.empty() &&
        !panel<ui_confirm>().Show(Translate::StrFormat("SYS.SURE_TO_DEL_STORY", title, commaList(slots))))
        return clearSelected();

    std::string failure;  // a read-only folder; told after the catch, which must not wait
    try {
        // The scenario goes first: if its removal throws, no save has been touched. If a save
        // fails later, the scenario is already gone and the remaining saves stay.
        Datacenter::removeStory(storyid);
        for (int slot : slots) Datacenter::removeSave(slot);
    } catch (const FileError& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Log::warning("the scenario {0} was not deleted: {1}", storyid, failure);
        panel<ui_msgbox>().Open(Translate::StrFormat("MSG.NOT_DELETED", failure));
    }
    // Runs after a failure too, since part of the deletion may have been done.
    reloadStoryList();
}
