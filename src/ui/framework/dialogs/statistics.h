// The record of a finished game: its summary and history, and its line in the list of past games.
#pragma once

#include <vector>

#include "state/records/fwd.h"
#include "ui/framework/dialog.h"

struct DataHistoryRecord;

class ui_historyrecordcell : public engine::Widget {
public:
    ui_historyrecordcell();

    void SetRecord(const DataHistoryRecord& record);

private:
    engine::Picture& m_head;
    engine::Label& m_year;
    engine::Label& m_info;
};

class ui_statics : public Dialog {
public:
    ui_statics();

    /// Waits.
    void Play(const DataStatics& statics);
    void Open(const DataStatics& statics);
    void SetHistoryRecord(const DataStatics& statics);

private:
    void onOk() override { accept(); }

    engine::Label* m_summary;
    engine::Widget* m_recordroot;
    std::vector<ui_historyrecordcell*> m_list;
};

class ui_win_record_cell : public engine::Widget {
public:
    ui_win_record_cell();

    void SetCell(const DataStatics& statics);

private:
    engine::Label& m_info;
};
