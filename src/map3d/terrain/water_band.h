// The heights between which a river's bed turns from shallow to deep, and the two ways to override them.
#pragma once

class JsonFields;

struct WaterBand {
    float water_high = -0.3f;
    float water_low = -0.35f;

    /// From the data folder's "watercfg.txt", else from a scenario resource named like
    /// "watercfg_-0.2_-0.25.txt". What cannot be read gives the defaults, with a warning.
    static WaterBand load();

    void fields(JsonFields& field);
};
