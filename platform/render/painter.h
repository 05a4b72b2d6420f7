#pragma once

#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/atlas.h"

namespace mg {

struct Vertex {
    Vec2 position;  // screen pixels
    Vec2 uv;
    Pixel color;
};

// Collects one frame's triangles. It keeps its memory, and the atlas, from frame to frame: keep one for all frames.
class Painter {
public:
    // One draw call. Its indices count from its first vertex.
    struct Batch {
        const AtlasPage* page;
        Rect clip;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    void begin(Vec2 screenSize, Color background);

    // From the space of the node being drawn to screen pixels, and the opacity that it inherits.
    void setPlacement(const Transform& toScreen, float alpha) {
        toScreen_ = toScreen;
        alpha_ = alpha;
    }
    void setClip(Rect pixels);

    // For widgets.

    const Transform& toScreen() const { return toScreen_; }
    float alpha() const { return alpha_; }
    Vec2 pixelsPerUnit() const { return {length(toScreen_.x), length(toScreen_.y)}; }
    bool isUpright() const;          // its axes run along the screen's
    bool isVisible(Rect box) const;  // whether anything in this box of the node's space could show
    Atlas& atlas() { return atlas_; }
    // A vertex colour, with the inherited opacity. An additive one only brightens what lies beneath.
    Pixel ink(Color color, bool additive = false) const;

    // The whole region over a box of the node's space.
    void addQuad(const Region& region, Rect box, Pixel color);
    // Rows of `columns` vertices, each joined to its neighbours.
    void addGrid(const AtlasPage* page, std::span<const Vertex> vertices, int columns);
    // Empty, to gather vertices in without allocating.
    std::vector<Vertex>& scratch();

    // For renderers.

    Vec2 screenSize() const { return screenSize_; }
    Color background() const { return background_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    int drawCalls() const { return static_cast<int>(batches_.size()); }

private:
    Batch& batchFor(const AtlasPage* page, Rect bounds);

    Atlas atlas_;
    Vec2 screenSize_;
    Color background_;
    Transform toScreen_;
    float alpha_ = 1;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Vertex> scratch_;
};

}  // namespace mg
