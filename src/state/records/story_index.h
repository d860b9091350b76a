// What lists show of a scenario without opening it: the local index, and the server's listings.
#pragma once

#include <string>

#include "base/table.h"
#include "state/records/const/stories.h"
#include "state/records/fwd.h"

struct MetaDataStory {
    // Saved.
    int sid = 0;
    std::string title;
    int ver = 0;
    int sy = 0;  // the year and month it starts
    int sm = 0;
    std::string author;
    std::string descpt;
    int dls = 0;  // downloads
    int size = 0;
    int comments = 0;
    float stars = 0;
    int star_counts = 0;
    int like_counts = 0;
    int reqminexver = 0;
    STORY_PUBLIC_STATE pub = STORY_PUBLIC_STATE::PUBLIC;
    bool custory = false;

    // Not saved.
    std::string alert;
    bool allowed_download = true;

    MetaDataStory() = default;
    explicit MetaDataStory(const DataStory& story);

    std::string ToTitleString() const;
    std::string ToTitleStringWithVersion() const;

    void fields(JsonFields& field);
};

struct MetaStoryIndex {
    int version = 1;
    Table<int, MetaDataStory> storys;

    void fields(JsonFields& field);
};
