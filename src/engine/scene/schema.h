// Makes a component known to scenes. In its .cpp, inside namespace velmora, list its fields and handlers once:
//
//     VELMORA_COMPONENT(PopupCoupon, codeInput, _okButton, OnOkButtonClick, OnCloseButtonClick);
//
// A data member becomes an attribute and, if it holds Refs, a target of `bind`; a leading underscore is dropped.
// A member function of no or one parameter becomes a handler. Private and inherited members are fine.
//
// A component that wants other names, or setters, also has a public `static void Describe(Schema<T>&)`.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/attribute.h"

namespace velmora {

struct ComponentType {
    struct Field {
        std::string name;
        std::function<void(Component&, AttributeText)> read;
        /// Empty unless the field holds Refs.
        std::function<void(Component&, Node&)> bind;
    };
    struct Handler {
        std::string name;
        std::function<void(Component&, const Argument&)> call;
        void (*checkArgument)(AttributeText);
    };

    static ComponentType& Declare(std::string_view name, std::type_index type, std::unique_ptr<Component> (*create)());
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);

    const Field* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;
};

template <class T>
class Schema {
public:
    explicit Schema(ComponentType& type) : _type(type) {}

    template <class Value, class Owner>
    Schema& Field(std::string_view name, Value Owner::* member) {
        auto& field = _type.fields.emplace_back(std::string(name));
        field.read = [member](Component& self, AttributeText text) { ReadAttribute(text, As(self).*member); };
        if constexpr (requires(Node& node, Value& value) { BindNode(node, value); }) {
            field.bind = [member](Component& self, Node& node) { BindNode(node, As(self).*member); };
        }
        return *this;
    }

    /// An attribute that is handed to `set(T&, Value)`, which may throw to reject it.
    template <class Value, class Setter>
    Schema& Property(std::string_view name, Setter set) {
        _type.fields.emplace_back(std::string(name), [set](Component& self, AttributeText text) {
            Value value{};
            ReadAttribute(text, value);
            std::invoke(set, As(self), std::move(value));
        });
        return *this;
    }

    template <class Result, class Owner>
    Schema& Handler(std::string_view name, Result (Owner::*call)()) {
        _type.handlers.emplace_back(
            std::string(name), [call](Component& self, const Argument&) { (As(self).*call)(); },
            [](AttributeText) { throw Error("the handler takes no argument"); });
        return *this;
    }

    template <class Result, class Owner, class Parameter>
    Schema& Handler(std::string_view name, Result (Owner::*call)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        _type.handlers.emplace_back(
            std::string(name),
            [call](Component& self, const Argument& argument) { (As(self).*call)(Convert<Value>(argument, self)); },
            [](AttributeText text) {
                Value value{};
                ReadAttribute(text, value);
            });
        return *this;
    }

    template <class Pointer>
    void Member(std::string_view name, Pointer member) {
        if constexpr (std::is_member_function_pointer_v<Pointer>) {
            Handler(name, member);
        } else {
            Field(name.substr(name.starts_with('_') ? 1 : 0), member);
        }
    }

private:
    static T& As(Component& component) { return static_cast<T&>(component); }

    template <class Value>
    static Value Convert(const Argument& argument, Component& self) {
        if constexpr (requires { Argument(std::in_place_type<Value>); }) {
            if (const auto* exact = std::get_if<Value>(&argument)) return *exact;
        }
        const auto* text = std::get_if<std::string>(&argument);
        if (!text) throw Error("a handler of " + self.GetNode().Path() + " got an argument of the wrong kind");
        Value value{};
        ReadAttribute({*text, self.GetNode()}, value);
        return value;
    }

    ComponentType& _type;
};

namespace schema_detail {

template <size_t N>
struct Literal {
    constexpr Literal(const char (&source)[N]) { std::copy_n(source, N, text); }
    char text[N];
};

/// Declares T when it is explicitly instantiated, which is also the one place where private members may be named.
template <class T, Literal Name, Literal MemberNames, auto... Members>
struct Declaration {
    static bool Declare() {
        Schema<T> schema(ComponentType::Declare(Name.text, typeid(T),
                                                []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
        if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
        const MemberList names(Name.text, MemberNames.text);
        [[maybe_unused]] size_t index = 0;
        (schema.Member(names.Members()[index++].name, Members), ...);
        return true;
    }
    static inline const bool isDeclared = Declare();
};

}  // namespace schema_detail
}  // namespace velmora

#define VELMORA_COMPONENT(Type, ...)                       \
    template struct ::velmora::schema_detail::Declaration< \
        Type, #Type, "" #__VA_ARGS__ __VA_OPT__(VELMORA_RESCAN_256(VELMORA_MEMBER_POINTERS(Type, __VA_ARGS__)))>

// Turns "a, b" into ", &Type::a, &Type::b". Each rescan expands one more member.
#define VELMORA_MEMBER_POINTERS(Type, first, ...) \
    , &Type::first __VA_OPT__(VELMORA_MEMBER_POINTERS_LATER VELMORA_PARENTHESES(Type, __VA_ARGS__))
#define VELMORA_MEMBER_POINTERS_LATER() VELMORA_MEMBER_POINTERS
#define VELMORA_PARENTHESES ()
#define VELMORA_RESCAN_256(...) VELMORA_RESCAN_64(VELMORA_RESCAN_64(VELMORA_RESCAN_64(__VA_ARGS__)))
#define VELMORA_RESCAN_64(...) VELMORA_RESCAN_16(VELMORA_RESCAN_16(VELMORA_RESCAN_16(VELMORA_RESCAN_16(__VA_ARGS__))))
#define VELMORA_RESCAN_16(...) VELMORA_RESCAN_4(VELMORA_RESCAN_4(VELMORA_RESCAN_4(VELMORA_RESCAN_4(__VA_ARGS__))))
#define VELMORA_RESCAN_4(...) VELMORA_RESCAN(VELMORA_RESCAN(VELMORA_RESCAN(__VA_ARGS__)))
#define VELMORA_RESCAN(...) __VA_ARGS__
