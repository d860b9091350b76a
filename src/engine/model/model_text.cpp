/*
 * Reads a model from text, one command to a line. The first word of a line picks the command,
 * which changes the reader's state: the current part, its points and mesh, the colour, the shading
 * and the clips. Order therefore matters: points and faces belong to the part begun last, and keys
 * to the clip begun last. A part's mesh is completed when the next part begins or the text ends.
 * Faults found in a line are thrown without its number, which the outer loop adds.
 */
#include <algorithm>
#include <charconv>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "engine/model/model.h"

namespace engine {
namespace {

/// The words of one line, taken from the left.
class Words {
public:
    // Everything from '#' on is a comment, which is why colours are written without one.
    explicit Words(const std::string& line) : m_stream(line.substr(0, line.find('#'))) {}

    // Skips blanks first, so that spaces at the end of a line do not pass for another word.
    bool more() { return !(m_stream >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(m_stream >> word)) throw std::runtime_error("the line ends too soon");
        return word;
    }

    template <class T = float>
    T number() {
        const std::string text = word();
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up: "12x" is refused rather than read as 12.
        if (error != std::errc() || end != text.data() + text.size())
            throw std::runtime_error("bad number " + text);
        return value;
    }

    // Braces evaluate from left to right, so the words become x, y and z in that order.
    Vec3 vector() { return {number(), number(), number()}; }

    /// Whether the optional last word `flag` is there.
    bool flag(std::string_view flag) {
        if (!more()) return false;
        if (word() != flag) throw std::runtime_error("expected " + std::string(flag));
        return true;
    }

    /// Alpha 0 marks a colour that is multiplied by the material's "_Color".
    Color32 color() {
        const std::string text = word();
        // Only six digits get through, so that no other length reaches `parseColor`.
        const std::optional<Color> color = text.size() == 6 ? parseColor('#' + text) : std::nullopt;
        if (!color) throw std::runtime_error("bad colour " + text);
        return toColor32(color->withAlpha(flag("team") ? 0.f : 1.f));
    }

private:
    std::istringstream m_stream;
};

class ModelReader {
public:
    void read(Words& words) {
        const std::string command = words.word();
        if (command == "part") beginPart(words);
        else if (command == "pivot") part().pivot = words.vector();
        else if (command == "color") m_color = words.color();
        else if (command == "flat" || command == "smooth") m_smooth = command == "smooth";
        else if (command == "v") addPoint(words);
        else if (command == "f") addFace(words);
        else if (command == "clip") beginClip(words);
        else if (command == "move") addKey(words, &Track::move);
        else if (command == "turn") addKey(words, &Track::turn);
        else if (command == "scale") addKey(words, &Track::scale);
        else throw std::runtime_error("unknown command " + command);
        // Each command takes just the words it needs, and whatever is left over is an error.
        if (words.more()) throw std::runtime_error("too many words");
    }

    Model finish() {
        // No further "part" line comes to complete the last part.
        finishPart();
        return {std::move(m_parts), std::make_shared<const std::vector<Clip>>(std::move(m_clips))};
    }

private:
    struct Point {
        Vertex vertex;
        std::optional<std::uint32_t> shared{};  // its vertex in the mesh, for smooth faces
    };

    ModelPart& part() {
        if (m_parts.empty()) throw std::runtime_error("no part has begun");
        return m_parts.back();
    }

    // Knows only the parts begun so far, so a parent always gets a lower index than its child.
    std::size_t indexOfPart(const std::string& name) const {
        const auto found = std::ranges::find(m_parts, name, &ModelPart::name);
        if (found == m_parts.end()) throw std::runtime_error("no part named " + name);
        return static_cast<std::size_t>(found - m_parts.begin());
    }

    void beginPart(Words& words) {
        // Must come before the new part is added, because it gives the collected mesh to the last
        // part in the list.
        finishPart();
        ModelPart next{words.word()};
        // Parents and the tracks of clips refer to parts by name, so a name has to be unique.
        if (std::ranges::count(m_parts, next.name, &ModelPart::name))
            throw std::runtime_error("a second " + next.name);
        if (words.more()) next.parent = indexOfPart(words.word());
        m_parts.push_back(std::move(next));
    }

    void finishPart() {
        m_points.clear();
        // A part without faces keeps its null mesh. This also covers the first "part" line, when
        // there is no part yet to give a mesh to.
        if (m_mesh.indices.empty()) return;
        // Points are written in the model's space. Subtracting only now lets the pivot's line
        // stand anywhere within the part, even after its faces.
        for (Vertex& vertex : m_mesh.vertices) vertex.position -= part().pivot;
        m_mesh.computeNormals();
        part().mesh = std::make_shared<Mesh>(std::exchange(m_mesh, {}));
    }

    void addPoint(Words& words) {
        // The position's words are taken before `more` looks for a colour. A colour given here
        // holds for this point alone and leaves the current one as it is.
        m_points.push_back({{.position = words.vector(), .color = words.more() ? words.color() : m_color}});
    }

    void addFace(Words& words) {
        // Called only for its throw when no part has begun.
        part();
        std::vector<std::uint32_t> corners;
        while (words.more()) corners.push_back(cornerAt(words.number<int>()));
        if (corners.size() < 3) throw std::runtime_error("a face needs three corners");
        // Cuts the face into a fan around its first corner: corners 0 1 2 3 give the triangles 0 1
        // 2 and 0 2 3.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            m_mesh.indices.insert(m_mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }

    // Points count from 0 within their part, and negative numbers from the latest back: with four
    // points, -1 is point 3. There, -5 gives -1, which turns into a huge unsigned index and fails
    // the check below.
    std::uint32_t cornerAt(int reference) {
        const auto index =
            static_cast<std::size_t>(reference < 0 ? std::ssize(m_points) + reference : reference);
        if (index >= m_points.size()) throw std::runtime_error("no point " + std::to_string(reference));
        Point& point = m_points[index];
        // Smooth faces share a point's vertex, so its normal becomes a mean over them. A flat face
        // adds a vertex of its own for each corner and so keeps its edges hard.
        if (m_smooth && point.shared) return *point.shared;
        const auto corner = static_cast<std::uint32_t>(m_mesh.vertices.size());
        m_mesh.vertices.push_back(point.vertex);
        if (m_smooth) point.shared = corner;
        return corner;
    }

    void beginClip(Words& words) {
        m_clips.push_back({words.word(), words.number(), words.flag("loop")});
        // Written as a negation so that NaN is refused as well.
        if (!(m_clips.back().length > 0.f)) throw std::runtime_error("a clip needs a length");
    }

    void addKey(Words& words, Curve<Vec3> Track::* curve) {
        if (m_clips.empty()) throw std::runtime_error("no clip has begun");
        const std::string& name = m_parts[indexOfPart(words.word())].name;
        std::vector<Track>& tracks = m_clips.back().tracks;
        const auto found = std::ranges::find(tracks, name, &Track::part);
        // A part's first key in a clip creates its track; "move", "turn" and "scale" then fill
        // different curves of that same track.
        Track& track = found == tracks.end() ? tracks.emplace_back(Track{name}) : *found;
        // Read ahead of the call because the order in which a call's arguments are evaluated is
        // not fixed.
        const float time = words.number();
        (track.*curve).add(time, words.vector());
    }

    std::vector<ModelPart> m_parts;
    std::vector<Clip> m_clips;
    std::vector<Point> m_points;
    MeshData m_mesh;
    Color32 m_color = toColor32(kWhite);
    bool m_smooth = false;
};

}  // namespace

Model parseModel(std::string_view text) {
    ModelReader reader;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            // Blank lines and lines with only a comment are skipped but still counted.
            if (Words words(line); words.more()) reader.read(words);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error("model line " + std::to_string(number) + ": " + fault.what());
        }
    }
    return reader.finish();
}

}  // namespace engine
