/*
 * Reads the terrain and area grids and joins them, tile by tile, into one MapSource. TextGrid
 * makes sure that its rows are equally long and readMap that both grids are the same size, so one
 * position can be looked up in either. Tiles are then added in the order of positions(), which is
 * what makes indexOf find them again.
 */
#include "pack/map/map_source.h"

#include "base/format.h"
#include "base/lists.h"

namespace pack {
namespace {

constexpr char kWilderness = '.';

// A rectangle of characters.
class TextGrid {
public:
    explicit TextGrid(const std::filesystem::path& file)
        : m_file(file.string()), m_rows(meaningfulLines(readSource(file))) {
        // Has to come first, since width() reads the first row.
        if (m_rows.empty()) SourceLine{m_file}.fail("has no rows");
        for (int y = 0; y < height(); ++y)
            if (countOf(m_rows[y].text) != width())
                row(y).fail(
                    strFormat("{0} tiles where the first row has {1}", m_rows[y].text.size(), width()));
    }

    int width() const { return countOf(m_rows.front().text); }
    int height() const { return countOf(m_rows); }
    // The y counts the grid's rows, while the number kept with the row is the one to report.
    SourceLine row(int y) const { return {m_file, m_rows[y].number}; }

    template <class Meaning>
    const Meaning& read(GridXY xy, const Table<char, Meaning>& meanings) const {
        const char symbol = m_rows[xy.y].text[xy.x];
        if (const Meaning* meaning = meanings.find(symbol)) return *meaning;
        row(xy.y).fail(strFormat("'{0}' at x = {1} is not known", symbol, xy.x));
    }

private:
    std::string m_file;
    std::vector<NumberedLine> m_rows;
};

}  // namespace

std::vector<GridXY> MapSource::positions() const {
    std::vector<GridXY> all;
    // The x runs outside and the y inside to agree with indexOf: with a height of 3, {1,0} is the
    // fourth position and has index 3.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) all.push_back({x, y});
    return all;
}

MapSource readMap(const std::filesystem::path& folder, const Legend& legend) {
    const TextGrid terrain(folder / "terrain.txt");
    const TextGrid areas(folder / "areas.txt");
    if (areas.width() != terrain.width() || areas.height() != terrain.height())
        areas.row(0).fail(
            strFormat("the grid must be {0} by {1}, as terrain.txt is", terrain.width(), terrain.height()));

    MapSource map{.places = readPlaces(folder), .width = terrain.width(), .height = terrain.height()};
    // Wilderness is an ordinary entry with area 0, so a mark that belongs to no city is reported
    // as unknown.
    Table<char, int> cityOfMark{{kWilderness, 0}};
    for (const Place& city : map.places.cities) cityOfMark.set(city.mark, city.id);

    for (const GridXY xy : map.positions())
        map.tiles.push_back({terrain.read(xy, legend), areas.read(xy, cityOfMark)});
    for (int y = 0; y < map.height; ++y) map.areaRows.push_back(areas.row(y));
    return map;
}

}  // namespace pack
