/*
 * Copies the text through and replaces what follows each "$". Sums are read by recursive descent:
 * Sum calls Product, Product calls Factor, and Factor calls Sum again for parentheses. All of them
 * consume the same _rest from the front, so each starts where the last one stopped.
 */
#include "engine/scene/substitution.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/scene/attribute.h"

namespace velmora {
namespace {

class Substituter {
public:
    Substituter(std::string_view text, const Parameters& parameters) : _rest(text), _parameters(parameters) {}

    std::string Text() {
        std::string text;
        while (!_rest.empty()) {
            if (!Take("$")) {
                text += _rest.front();
                _rest.remove_prefix(1);
            } else if (Take("$")) {
                text += '$';
            } else if (_rest.starts_with('(')) {
                // Factor takes the whole parenthesised sum, so "$(2 + 3)px" gives "5px". The
                // format keeps six significant digits: 1234567 comes out as 1.23457e+06.
                text += fmt::format("{:g}", Factor());
            } else {
                // Braces end a name that letters or digits follow: "${count}x" reads count,
                // "$countx" would look for countx.
                const bool isBraced = Take("{");
                text += Parameter();
                if (isBraced) Expect("}");
            }
        }
        return text;
    }

private:
    bool Take(std::string_view token) {
        const bool isNext = _rest.starts_with(token);
        if (isNext) _rest.remove_prefix(token.size());
        return isNext;
    }

    // Skips spaces even when the symbol is not there, so after a failed try _rest starts at the
    // next token.
    bool TakeSymbol(std::string_view symbol) {
        while (Take(" ")) continue;
        return Take(symbol);
    }

    void Expect(std::string_view symbol) {
        if (!TakeSymbol(symbol)) throw Error(fmt::format("expected {} before \"{}\"", symbol, _rest));
    }

    const std::string& Parameter() {
        size_t length = 0;
        while (length < _rest.size() && std::isalnum(static_cast<unsigned char>(_rest[length]))) ++length;
        const auto found = _parameters.find(_rest.substr(0, length));
        if (found == _parameters.end())
            throw Error(fmt::format("there is no parameter \"{}\"", _rest.substr(0, length)));
        _rest.remove_prefix(length);
        return found->second;
    }

    // Adds from left to right: "10 - 4 - 3" goes 10, 6, 3. Whatever is neither plus nor minus is
    // left for the caller, which expects the closing parenthesis.
    double Sum() {
        for (double value = Product();;) {
            const bool isPlus = TakeSymbol("+");
            if (!isPlus && !TakeSymbol("-")) return value;
            value += isPlus ? Product() : -Product();
        }
    }

    double Product() {
        for (double value = Factor();;) {
            const bool isTimes = TakeSymbol("*");
            if (!isTimes && !TakeSymbol("/")) return value;
            value = isTimes ? value * Factor() : value / Factor();
        }
    }

    double Factor() {
        // Binds tighter than any other operator. This and the next test also skip the spaces
        // before a number or name, which the branches below do not.
        if (TakeSymbol("-")) return -Factor();
        double value = 0;
        if (TakeSymbol("(")) {
            value = Sum();
            Expect(")");
        } else if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front()))) {
            _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), value).ptr - _rest.data());
        } else {
            // With size holding 80 and 40, "size.y" gives 40, and both "size.x" and plain "size"
            // give 80. A parameter with a single number gives it for either axis. So "$(size.y / 2
            // - 10)" becomes 10.
            const std::vector<float> numbers = ReadNumbers(Parameter(), 1, 2);
            value = Take(".y") ? numbers.back() : numbers.front();
            Take(".x");
        }
        return value;
    }

    std::string_view _rest;
    const Parameters& _parameters;
};

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters) {
    // Text without a "$" is returned as it is and needs no parameters.
    return text.find('$') == std::string_view::npos ? std::string(text) : Substituter(text, parameters).Text();
}

}  // namespace velmora
