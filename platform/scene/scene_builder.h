#pragma once

#include <string_view>

namespace mg {

class Attributes;
class Node;
class Scene;
struct Element;

// Both throw SceneError. A node that fails leaves nothing behind.
void buildScene(Scene& scene, std::string_view xml);
Node& buildNode(const Element& element, Node& parent);

// Their steps for what a node carries; its children are there by then.
void addWidgets(const Element& element, Attributes& attributes, Node& node);
void addAnimator(const Element& element, Node& node);

}  // namespace mg
