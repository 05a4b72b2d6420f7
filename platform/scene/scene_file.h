#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/base/color.h"
#include "platform/scene/expression.h"

namespace mg {

struct Element {
    std::string name;
    Variables attributes;
    std::vector<Element> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void fail(std::string_view problem) const;  // throws SceneError, naming the file and line
};

// The structure of a scene file: it pastes includes, gathers the palette and writes out templates and repeats, and
// knows nothing of nodes.
class SceneFile {
public:
    using Includes = std::function<std::optional<std::string_view>(const std::string& file)>;

    // The <scene> element, with only nodes left below it. Throws SceneError.
    Element read(const std::string& file, std::string_view xml, const Includes& includes);
    // The template with its defaults; null when there is none.
    const Element* instance(std::string_view templateName);
    // "#RRGGBB", "@name", "@name/0.5" and the like.
    std::optional<Color> color(std::string_view text) const;

private:
    struct Scope;

    void gather(Element& parent, const Includes& includes);
    void define(Element definition);
    void expand(const Element& element, const Scope& scope, std::vector<Element>& into);
    void repeat(const Element& element, const Scope& scope, std::vector<Element>& into);
    Element applyTemplates(Element use, int depth);

    std::set<std::string> included_;
    std::map<std::string, std::string, std::less<>> palette_;
    std::map<std::string, Element, std::less<>> templates_;
    std::map<std::string, Element, std::less<>> instances_;
    int expanded_ = 0;
};

}  // namespace mg
