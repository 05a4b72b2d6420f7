/*
 * Reads scene XML and rewrites it into a plain tree that contains nothing but nodes. Parser makes
 * Elements that remember their file and line for error messages. gather then pastes includes and
 * moves palettes and templates into the maps, and only after that does expand write out repeats,
 * slots and template uses, so a template may be used above its definition. expand and
 * applyTemplates call each other, with a Scope carrying the variables, the slot's content and the
 * nesting depth. The maps and the element count last as long as the SceneFile, so instance and
 * color can draw on them after read.
 */
#include "platform/scene/scene_file.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "platform/base/numbers.h"
#include "platform/scene/attributes.h"
#include "platform/scene/node.h"

namespace mg {
namespace {

// Bundles are downloaded, so a file must not be able to exhaust the stack or the memory.
constexpr int kDeepest = 100;
constexpr int kMostElements = 200'000;

class Parser {
public:
    // The text is only viewed, so it has to outlive the parser. The file name is shared by all the
    // elements made from it.
    Parser(const std::string& file, std::string_view xml) : file_(std::make_shared<std::string>(file)), xml_(xml) {}

    Element parse(std::string_view rootName) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml_.data(), xml_.size());
        if (!result) Element{.file = file_, .line = lineAt(result.offset)}.fail(result.description());
        Element root = convert(document.document_element(), 0);
        if (root.name != rootName) root.fail(fmt::format("expected <{}>", rootName));
        return root;
    }

private:
    // Offsets come in rising order.
    int lineAt(ptrdiff_t offset) {
        // Counting goes on from where the last call stopped, so the text is scanned once in all
        // and not once per element.
        for (; counted_ < std::min(offset, std::ssize(xml_)); ++counted_) line_ += xml_[counted_] == '\n';
        return line_;
    }

    Element convert(pugi::xml_node source, int depth) {
        // The line is taken before the children are converted, which keeps the offsets rising.
        Element element{.name = source.name(), .file = file_, .line = lineAt(source.offset_debug())};
        // By default pugixml drops comments and blank text, so ordinary layout between tags does
        // not end up here.
        if (source.type() != pugi::node_element) element.fail("text belongs in a text attribute");
        if (depth > kDeepest) element.fail("nested too deeply");
        for (const pugi::xml_attribute attribute : source.attributes()) {
            if (lookUp(element.attributes, attribute.name()))
                element.fail(fmt::format("{} is given twice", attribute.name()));
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : source.children()) element.children.push_back(convert(child, depth + 1));
        return element;
    }

    std::shared_ptr<const std::string> file_;
    std::string_view xml_;
    ptrdiff_t counted_ = 0;
    int line_ = 1;
};

// Gives an error in an expression the file and line of its element.
std::string substituteIn(const Element& element, std::string_view text, const Variables& variables) {
    try {
        return substitute(text, variables);
    } catch (const ParseError& error) {
        element.fail(error.what());
    }
}

// The element with its braces filled in, and without its children.
Element evaluated(const Element& element, const Variables& variables) {
    Element result{.name = element.name, .file = element.file, .line = element.line};
    result.attributes.reserve(element.attributes.size());
    for (const auto& [name, value] : element.attributes) {
        result.attributes.emplace_back(name, substituteIn(element, value, variables));
    }
    return result;
}

// Replaces a value of the same name, so the list never holds the name twice.
void assign(Variables& variables, const std::string& name, std::string value) {
    std::erase_if(variables, [&name](const auto& variable) { return variable.first == name; });
    variables.emplace_back(name, std::move(value));
}

}  // namespace

void Element::fail(std::string_view problem) const {
    throw SceneError(fmt::format("{}:{}: {}", file ? *file : "", line, problem));
}

// What variables and <slot/> stand for at one place in the tree. The slot points into the use that
// applyTemplates is working on, so a scope must not outlive that call.
struct SceneFile::Scope {
    Variables variables;
    std::vector<Element>* slot = nullptr;  // the children of the template's use, until a <slot/> takes them
    int depth = 0;
};

Element SceneFile::read(const std::string& file, std::string_view xml, const Includes& includes) {
    Element source = Parser(file, xml).parse("scene");
    gather(source, includes);
    // The top element is evaluated without variables, and its children are added one by one
    // because a repeat may yield many nodes or none.
    Element scene = evaluated(source, {});
    for (const Element& child : source.children) expand(child, {}, scene.children);
    return scene;
}

const Element* SceneFile::instance(std::string_view templateName) {
    // Each template is written out once. std::map keeps its elements in place, so the pointer
    // stays good while other instances are added.
    if (const auto made = instances_.find(templateName); made != instances_.end()) return &made->second;
    const auto found = templates_.find(templateName);
    if (found == templates_.end()) return nullptr;
    const Element use{.name = found->first, .file = found->second.file, .line = found->second.line};
    return &instances_.emplace(found->first, applyTemplates(use, 0)).first->second;
}

// Follows names through the palette and multiplies the opacities on the way. If "a" is
// "#FF0000/0.5", then "@a/0.5" is red at 0.5 × 0.5 = 0.25 of its own alpha. The limit on hops ends
// a circle of names, which gives no colour, as does an unknown name.
std::optional<Color> SceneFile::color(std::string_view text) const {
    float opacity = 1;
    for (int hops = 0; hops < kDeepest; ++hops) {
        for (size_t slash = text.rfind('/'); slash != std::string_view::npos; slash = text.rfind('/')) {
            try {
                opacity *= parseFloat(text.substr(slash + 1));
            } catch (const ParseError&) {
                return {};
            }
            text = text.substr(0, slash);
        }
        if (!text.starts_with('@')) {
            const std::optional<Color> plain = Color::parse(text);
            return plain ? plain->withAlpha(plain->a * opacity) : plain;
        }
        const auto found = palette_.find(text.substr(1));
        if (found == palette_.end()) break;
        text = found->second;
    }
    return {};
}

// Pastes includes, and takes palettes and templates out of the tree.
void SceneFile::gather(Element& parent, const Includes& includes) {
    // The children are taken out first, so that those that stay can be put back into the emptied
    // list in their order.
    for (Element& child : std::exchange(parent.children, {})) {
        if (child.name == "include") {
            Attributes attributes(child);
            const std::string file(attributes.required("file"));
            attributes.finish();
            // A file is pasted only the first time. This lets two libraries include a third, and
            // it also ends a circle of includes.
            if (!included_.insert(file).second) continue;
            const std::optional<std::string_view> xml = includes(file);
            if (!xml) child.fail(fmt::format("no file \"{}\" to include", file));
            Element library = Parser(file, *xml).parse("library");
            gather(library, includes);
            std::ranges::move(library.children, std::back_inserter(parent.children));
        } else if (child.name == "palette") {
            for (const auto& [name, value] : child.attributes) {
                // A reference to another name is not checked, as that name may be defined further
                // on. A later entry replaces an earlier one of the same name.
                if (!value.starts_with('@') && !color(value)) child.fail(fmt::format("\"{}\" is not a colour", value));
                palette_[name] = value;
            }
        } else {
            // Goes down before define, so palettes and inner templates have already left a
            // template when define counts its children.
            gather(child, includes);
            child.name == "template" ? define(std::move(child)) : parent.children.push_back(std::move(child));
        }
    }
}

void SceneFile::define(Element definition) {
    const std::string name(Attributes(definition).required("name"));
    if (definition.children.size() != 1) definition.fail("a template holds exactly one node");
    // Without the name, the attributes that remain are the template's parameters and their
    // defaults.
    std::erase_if(definition.attributes, [](const auto& attribute) { return attribute.first == "name"; });
    templates_[name] = std::move(definition);
}

void SceneFile::expand(const Element& element, const Scope& scope, std::vector<Element>& into) {
    // The count covers the whole life of the SceneFile, so nested repeats add up: 1000 × 1000
    // nodes fail long before they fill the memory.
    if (++expanded_ > kMostElements) element.fail("too many nodes");
    if (element.name == "repeat") return repeat(element, scope, into);
    if (element.name == "slot") {
        if (!scope.slot) element.fail("<slot/> outside a template");
        // The content was already expanded where the template is used, so it is moved as it is.
        // The first <slot/> takes all of it and a later one gets nothing.
        std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(into));
        return;
    }
    Element result = evaluated(element, scope.variables);
    // Children are expanded in the caller's scope before the template is applied, so they see the
    // caller's variables and not the template's parameters.
    for (const Element& child : element.children) expand(child, scope, result.children);
    into.push_back(applyTemplates(std::move(result), scope.depth));
}

// Writes the children straight into the parent's list, without a node around them. A count of 3
// from 1 sets the variable to 1, 2 and 3, and a count of 0 or less adds nothing.
void SceneFile::repeat(const Element& element, const Scope& scope, std::vector<Element>& into) {
    const Element head = evaluated(element, scope.variables);
    Attributes attributes(head);
    attributes.required("count");
    const int count = attributes.integer("count", 0);
    const long from = attributes.integer("from", 0);
    Scope inner = scope;
    inner.variables.emplace_back(attributes.text("var").value_or("i"), "");
    attributes.finish();
    // Without children no round would reach the limit in expand, so a huge count is not even
    // started.
    for (int i = 0; i < count && !element.children.empty(); ++i) {
        inner.variables.back().second = std::to_string(from + i);
        for (const Element& child : element.children) expand(child, inner, into);
    }
}

// `use` is already written out; while it names a template, it is replaced by that template's node.
Element SceneFile::applyTemplates(Element use, int depth) {
    // Loops because the root of a template may itself name a template.
    for (auto found = templates_.find(use.name); found != templates_.end(); found = templates_.find(use.name)) {
        // The depth is handed on through the scope, so a template that contains itself further
        // down is caught as well as one whose root is itself.
        if (++depth > kDeepest) use.fail(fmt::format("template {} uses itself", use.name));
        const Element& definition = found->second;
        Scope scope{{}, &use.children, depth};
        for (const auto& [name, fallback] : definition.attributes) {
            const std::string* given = lookUp(use.attributes, name);
            // Defaults are filled in from left to right and may use the parameters before them,
            // with the values given by the use.
            scope.variables.emplace_back(name, given ? *given : substituteIn(definition, fallback, scope.variables));
        }
        const Element& root = definition.children.front();
        Element result = evaluated(root, scope.variables);
        // Errors found later in this node point to where the template is used.
        result.file = use.file;
        result.line = use.line;
        for (auto& [name, value] : use.attributes) {
            // Attributes that are not parameters go onto the template's node and replace its own,
            // so each use can set its own pos, for example.
            if (!lookUp(scope.variables, name)) assign(result.attributes, name, std::move(value));
        }
        for (const Element& child : root.children) expand(child, scope, result.children);
        // Whatever no <slot/> took is added after the template's own children.
        std::ranges::move(use.children, std::back_inserter(result.children));
        use = std::move(result);
    }
    return use;
}

}  // namespace mg
