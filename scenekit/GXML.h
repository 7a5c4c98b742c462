// XML documents shipped as text resources, held as trees of nodes under string keys while the
// component that listed them lives. A tree can also come pre-serialized in our own compact format
// (Node::serialize). Only elements and their attributes are kept: text and comments are dropped.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

class GXML : public eng::Component {
    ENG_COMPONENT(GXML, eng::Component)
public:
    class Node {
    public:
        Node() = default;
        // Fills the node from a parsed document: the root element names this node.
        explicit Node(const pugi::xml_document& reader);
        ~Node();
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        const std::string& getName() const { return nodeName; }
        Node* getParent() const { return parent; }
        int getAttributeCount() const { return static_cast<int>(attributes.size()); }
        // Null when absent.
        const std::string* getAttribute(const std::string& key) const;
        int getChildCount() const { return static_cast<int>(childNodes.size()); }
        // Null outside 0 .. count - 1.
        Node* getChild(int index) const;
        Node* addChild(std::string nodeName);
        void addAttribute(std::string attrName, std::string attrValue);

        std::string serialize() const;
        // Null when the bytes are not a serialized tree.
        static std::unique_ptr<Node> deserialize(std::string_view bytes);

    private:
        void parseXMLData(const pugi::xml_document& reader);

        std::string nodeName;
        Node* parent = nullptr;
        std::unordered_map<std::string, std::string> attributes;
        std::vector<std::unique_ptr<Node>> childNodes;
    };

    struct XMLData {
        std::string key;
        std::string xmlData;       // text resource path
        std::string serializeData; // text resource path; used instead of xmlData when set

        void visitFields(eng::FieldVisitor& v) {
            v("key", key);
            v("xmlData", xmlData);
            v("serializeData", serializeData);
        }
    };

    class XmlDataBase {
    public:
        static XmlDataBase& DB();
        static void reset();
        std::unordered_map<std::string, std::shared_ptr<Node>> xmlTable;

    private:
        static std::unique_ptr<XmlDataBase> database;
    };

    std::vector<XMLData> xmlDatas;
    bool generateToSerializable = false; // editor switch, unused at run time

    static std::shared_ptr<Node> GetXMLData(const std::string& key);
    // Both keep the first tree under a key; text that does not parse is logged and adds nothing.
    // They return whether the tree was added.
    static bool AddXMLData(const std::string& key, std::string_view xmlData);
    static bool AddSerializeXMLData(const std::string& key, std::string_view bytes);
    static void RemoveXMLData(const std::string& key);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // The keys this component added: a key another component loaded first stays with that one.
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> ownTrees_;
};
