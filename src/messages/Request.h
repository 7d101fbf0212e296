// What a command sends, and the plain facts about how its answer is taken, as one constant.
#pragma once

#include "wire/SFSDataWrapper.h"

#include <initializer_list>
#include <span>

class GameScene;

// A short constant list that holds its elements itself.
template <class T, int Capacity>
class FixedList {
public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> elements) {
        for (const T& element : elements)
            elements_[size_++] = element;
    }

    // This list with more elements at its end: a later version of a command that sends more.
    constexpr FixedList followedBy(std::initializer_list<T> more) const {
        FixedList longer = *this;
        for (const T& element : more)
            longer.elements_[longer.size_++] = element;
        return longer;
    }

    constexpr const T* begin() const { return elements_; }
    constexpr const T* end() const { return elements_ + size_; }
    constexpr std::size_t size() const { return size_; }

private:
    T elements_[Capacity] = {};
    std::size_t size_ = 0;
};

enum class FieldType : std::uint8_t { AsDeclared, Byte, Short, Int, Long, Text, List };

// One parameter. Whatever the sender passes for it goes out in this type.
struct Field {
    constexpr Field() = default;
    constexpr Field(const char* fieldName, FieldType fieldType = FieldType::AsDeclared)
        : name(fieldName), type(fieldType) {}
    constexpr Field(UtfLiteral literal) : name(literal.text), type(FieldType::Text) {}

    // The value to send when the sender passes no parameters at all.
    constexpr Field orElse(int value) const {
        Field field = *this;
        field.fallback = value;
        return field;
    }

    std::string_view name;
    FieldType type = FieldType::AsDeclared;
    bool sent = true;
    int fallback = 0;
};

constexpr Field Byte(const char* name) {
    return {name, FieldType::Byte};
}
constexpr Field Short(const char* name) {
    return {name, FieldType::Short};
}
constexpr Field Int(const char* name) {
    return {name, FieldType::Int};
}
constexpr Field Long(const char* name) {
    return {name, FieldType::Long};
}
// A nested array that goes as NULL when it is missing or empty.
constexpr Field List(const char* name) {
    return {name, FieldType::List};
}
// A parameter that stays out of the body; it is there to be echoed, or for onRequest.
constexpr Field Unsent(Field field) {
    field.sent = false;
    return field;
}

// What must hold before a body action runs. A missing body or country is the error kNoData; an answer for another
// city or country is ignored.
enum class Guard {
    None,
    Body,
    Country,      // the body and the country
    SelectedCity, // those, and the echoed "city" is still the selected one
    OwnCountry,   // those, and the echoed "country" is the player's
    OwnCity,      // both
};

// The standard ways to tell the player of an error code.
enum class Show {
    Nothing,
    General,
    CheckInfo,
    NeedSynchronize,
    TryAgain,
    ConnectionFail,
    RefreshBuilding,
    RefreshEquipment,
    AlertWithCode,
    Text,
    ErrorText,
    // The server found the player short of something: the true count is asked for, and the player told in an alert
    // with the code, or in words.
    JewelShortage,
    ItemShortage,
    JewelShortageText,
    ItemShortageText,
    GoldShortageText,
};

// A text of getErrorMsg.
struct ErrorText {
    int number = 0;
};

inline constexpr int kNoData = -1;
inline constexpr int kAnyError = 0;

struct ErrorCase {
    constexpr ErrorCase() = default;
    constexpr ErrorCase(int errorCode, Show how) : code(errorCode), show(how) {}
    constexpr ErrorCase(int errorCode, const char* key) : code(errorCode), show(Show::Text), textKey(key) {}
    constexpr ErrorCase(int errorCode, ErrorText text)
        : code(errorCode), show(Show::ErrorText), errorText(text.number) {}

    int code = kAnyError;
    Show show = Show::General;
    std::string_view textKey;
    int errorText = 0;
    // The answer brings the state as it truly is, and its body is applied before the player is told.
    bool takesBody = false;
    // For an error told in a text: what the alert's button does besides closing it, a step of the scene or of a
    // feature's door.
    void (GameScene::*then)() = nullptr;
    void (*thenStep)() = nullptr;
};

// An error whose answer carries a body all the same.
constexpr ErrorCase WithBody(ErrorCase error) {
    error.takesBody = true;
    return error;
}

// An error told in a text whose alert's button runs this.
constexpr ErrorCase AlertThen(ErrorCase error, void (GameScene::*action)()) {
    error.then = action;
    return error;
}

constexpr ErrorCase AlertThen(ErrorCase error, void (*step)()) {
    error.thenStep = step;
    return error;
}

struct Request {
    std::string_view command;
    // The parameters, in the order in which they are passed and sent.
    FixedList<Field, 48> body = {};
    // The parameters that the server is to hand back, after the three common elements of "ps". A bare name keeps the
    // parameter's type.
    FixedList<Field, 10> echo = {};
    // Nothing comes back: the request's timer is freed and its switch finished as it is sent.
    bool noPS = false;
    Guard guard = Guard::Country;
    // The guard lets an answer without a body through.
    bool bodyOptional = false;
    // A running new tutorial is abandoned before any error is handled.
    bool errorEndsTutorial = false;
    // After a success the switch stays started, for the request that follows on it.
    bool keepsSwitch = false;
    // The first case that fits is taken; without one the general error shows.
    FixedList<ErrorCase, 8> errors = {};
};
