#pragma once

namespace mg {

class Node;

// The node must fit itself or place its children again.
void markLayoutDirty(Node& node);
// Something has changed that matters to a layout that places this node.
void invalidateParentLayout(Node& node);
// Visits only the marked nodes, from the top down.
void layOutDirty(Node& root);

}  // namespace mg
