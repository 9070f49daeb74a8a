#pragma once
// Short element names of layout and scene files, registered by the module that owns
// them next to its components:
//
//   LayoutElements::shared().addComponent("text", "Text");           // <text/>: an object with a Text
//   LayoutElements::shared().addTemplate("button", "widgets/button"); // <button/>: a widgets/button instance
//
// and the check of translation keys, which the text module fills: an attribute value
// "@confirm" is handed to the field as it stands (the text component translates it and
// follows language changes); the check only tells the loader whether the key exists.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mq {

class LayoutElements {
public:
    struct Element {
        std::string component; // the registered component class, or
        std::string templ;     // the template's asset name
    };

    static LayoutElements& shared();

    void addComponent(std::string tag, std::string componentName);
    void addTemplate(std::string tag, std::string templateName);
    /// Null for a tag that nobody registered.
    const Element* find(std::string_view tag) const;

    /// Answers whether a translation key exists; unset, every key is accepted.
    using KeyCheck = std::function<bool(std::string_view key)>;
    void setTranslationCheck(KeyCheck check) { keyCheck_ = std::move(check); }
    const KeyCheck& translationCheck() const { return keyCheck_; }

private:
    std::map<std::string, Element, std::less<>> elements_;
    KeyCheck keyCheck_;
};

} // namespace mq
