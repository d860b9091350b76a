// The two halves of the gallery.
#pragma once

namespace engine {
class Node;
class Widget;
}  // namespace engine

/// A camera, and a beacon tower with its fire.
void addBackdrop(engine::Node& root);

/// A dialog with every control. What is done to them is written to standard output.
void addDialog(engine::Widget& canvas);
