/*
 * Shows the built-in faces a page at a time and waits until one is clicked. The ids are read once,
 * at construction, along with one page of buttons that all pages reuse. Open turns to the page of
 * the current face and waits in present(); choose() puts the id in SelectedFaceId and accepts, and
 * Open then returns it.
 */
#include "frontend/editors/face_selector.h"

#include <algorithm>

#include "base/log.h"
#include "services/resources/pictures.h"
#include "state/records/res_pack.h"
#include "state/store/scenario_resources.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr int kBuiltInPack = 1;
constexpr Vec2 kFaceSize{96, 120};

}  // namespace

std::vector<int> builtInFaceIds() {
    std::vector<int> ids;
    if (const DataResPack* pack = Datacenter::getResPack(kBuiltInPack)) {
        for (const auto& [id, face] : pack->faces) ids.push_back(id);
    }
    return ids;
}

ui_face_selector::ui_face_selector()
    : Dialog("face_selector", tr("EDITOR.CHOOSE_FACE"), {.width = 700}), faceidlist(builtInFaceIds()) {
    // A click on a face is already the choice, since choose() accepts.
    okButton().hide();
    Widget& grid = body().addGrid("faces", kColumns, 10).pack(Align::Center);
    for (int k = 0; k < m_page_size; ++k) {
        Button& button = grid.add<Button>("face" + std::to_string(k)).look("slot").bare();
        button.size(kFaceSize.x, kFaceSize.y).add<Picture>("picture").fill(4).cover();
        button.onClick([this, k] { choose(k); });
        m_face_list.push_back(&button);
    }
    // Rounds up: 40 faces give (40 + 17) / 18 = 3 pages, 36 give 2, none give 0.
    m_total_page = (static_cast<int>(faceidlist.size()) + m_page_size - 1) / m_page_size;

    Widget& pager = footer().addRow("pager", style::kGap);
    m_btn_prev = &pager.add<Button>("prev").look("button_round").icon("arrow_left", 20).bare();
    m_text_page = &pager.add<Label>("page");
    m_btn_next = &pager.add<Button>("next").look("button_round").icon("arrow_right", 20).bare();
    m_btn_prev->onClick([this] { turnPage(-1); });
    m_btn_next->onClick([this] { turnPage(1); });
}

int ui_face_selector::Open(int cur_faceid) {
    const auto found = std::ranges::find(faceidlist, cur_faceid);
    const int position = found == faceidlist.end() ? 0 : static_cast<int>(found - faceidlist.begin());
    // Must come before present(): the member outlives a call, and a close without a choice would
    // otherwise return the last pick.
    SelectedFaceId = -1;
    m_cur_page = position / m_page_size;
    RefreshUI();
    present();
    return SelectedFaceId;
}

void ui_face_selector::RefreshUI() {
    resRef::setButtonState(*m_btn_prev, m_cur_page > 0);
    resRef::setButtonState(*m_btn_next, m_cur_page < m_total_page - 1);
    m_text_page->text(strFormat("{0}/{1}", m_cur_page + 1, m_total_page));
    for (int k = 0; k < m_page_size; ++k) {
        // Slot 5 of page 2 is face 5 + 2 * 18 = 41; slots past the end of the list are hidden.
        const std::size_t n = k + static_cast<std::size_t>(m_cur_page) * m_page_size;
        m_face_list[k]->visible(n < faceidlist.size());
        if (n < faceidlist.size())
            m_face_list[k]->get<Picture>("picture").sprite(Datacenter::getFaceFromCustomHero(faceidlist[n]));
    }
}

void ui_face_selector::choose(int button) {
    const int index = button + m_cur_page * m_page_size;
    SelectedFaceId = faceidlist.at(index);
    Log::warning("selected idx ={0},id={1}", index, SelectedFaceId);
    playSound(EFFECT::BTN);
    accept();
}

void ui_face_selector::turnPage(int by) {
    playSound(EFFECT::BTN);
    // std::clamp needs an upper bound that is not below the lower one; with no pages m_total_page
    // - 1 would be -1.
    m_cur_page = std::clamp(m_cur_page + by, 0, std::max(m_total_page - 1, 0));
    RefreshUI();
}
