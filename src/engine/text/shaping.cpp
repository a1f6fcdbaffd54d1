/*
 * Strings become glyph positions through Pango at one reference size, and cairo later draws single
 * glyphs from the same fonts. ShapeText goes to one Shaper, which holds the Pango context, the
 * fonts met so far and a cache of results, none of them behind a lock. FitText shapes the same
 * text at several wrap widths and keeps the one that shrinks least. A glyph's face number is an
 * index into the Shaper's fonts, so RasteriseGlyph takes only numbers that shaping has handed out
 * in the same run.
 */
#include "engine/text/shaping.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>
#include <toml++/toml.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "engine/text/color_codes.h"

namespace velmora {
namespace {

/// Everything is shaped unhinted at this many pixels to the em, and scaled from there.
constexpr int kReferenceSize = 64;
// Dividing Pango's units by this gives ems: 64 * 1024 = 65536, so an advance of 32768 is half an
// em.
constexpr float kPangoUnitsPerEm = kReferenceSize * PANGO_SCALE;
/// Lines are centred on the middle of a capital letter, whatever the metrics of the faces in them.
constexpr float kHalfCapHeight = 0.365f;
constexpr std::size_t kCacheCapacity = 4096;
// Sizes tried by FitText run 1, 0.95, 0.9025 and so on; with the floor of 0.2 below, that is at
// most 32 tries.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrappedShrink = 0.2f;

struct Typeface {
    std::string_view language;
    const char* tag;
    const char* families;
    PangoWeight weight;
    // From one baseline to the next, in ems, before the caller's lineSpacing multiplies it.
    float linePitch;
};

// Left to fallback, a line in one of these scripts would mix two weights, so each leads with a face that covers it.
constexpr Typeface kTypefaces[] = {
    {"EN", "en", "M PLUS 2,Noto Sans,Noto Sans Thai,Noto Sans CJK KR", PANGO_WEIGHT_ULTRABOLD, 1.2f},
    {"JA", "ja", "M PLUS 2,Noto Sans CJK JP,Noto Sans", PANGO_WEIGHT_ULTRABOLD, 1.2f},
    {"KO", "ko", "Noto Sans CJK KR,Noto Sans", PANGO_WEIGHT_BOLD, 1.2f},
    {"ZH_CN", "zh-cn", "Noto Sans CJK SC,Noto Sans", PANGO_WEIGHT_BOLD, 1.2f},
    {"ZH_TW", "zh-tw", "Noto Sans CJK TC,Noto Sans", PANGO_WEIGHT_BOLD, 1.2f},
    {"RU", "ru", "Noto Sans,M PLUS 2", PANGO_WEIGHT_BOLD, 1.2f},
    {"TH", "th", "Noto Sans Thai,Noto Sans,M PLUS 2", PANGO_WEIGHT_BOLD, 1.35f},
};

// A code that is not in the table gets the first entry, so English has to stay first.
const Typeface& TypefaceOf(std::string_view language) {
    const auto found = std::ranges::find(kTypefaces, language, &Typeface::language);
    return found == std::end(kTypefaces) ? kTypefaces[0] : *found;
}

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
// Takes over a reference that the caller already owns and adds none. A borrowed object needs
// g_object_ref first, as in `Number`.
template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Both ends are byte offsets into the laid out text. Only the places between them are closed:
// ranges 0 to 9 and 9 to 15 still allow a break at 9, which the phrases of KeepWhole depend on.
void ForbidBreaksWithin(PangoAttrList* attributes, std::size_t start, std::size_t end) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    // The list takes ownership of the attribute, so it is not freed here.
    pango_attr_list_insert(attributes, whole);
}

/// Pango may break between any two Korean syllables, but Korean is read by the word.
void KeepHangulWordsWhole(PangoAttrList* attributes, const char* text) {
    const auto isHangul = [](const char* at) {
        return g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
    };
    // Each round takes one run of text between ASCII spaces and closes it if it holds at least one
    // Hangul letter. In "가나 ab" bytes 0 to 6 are closed and "ab" is left to Pango. Testing single
    // bytes for a space works because every byte of a longer UTF-8 letter is 0x80 or above.
    for (const char* at = text; *at;) {
        const char* start = at;
        bool hangul = false;
        for (; *at && !g_ascii_isspace(*at); at = g_utf8_next_char(at)) hangul = hangul || isHangul(at);
        if (hangul) ForbidBreaksWithin(attributes, start - text, at - text);
        if (*at) ++at;
    }
}

/// Pango may break between any two kana or kanji, which splits words such as 手持ち. Japanese is broken between
/// phrases, a word with the particles that follow it, as ICU finds them. Where ICU's phrases part letters that belong
/// together, the phrases are joined again: by the rules of `SplitsAWord`, and around the words of text/phrases/JA.toml,
/// which no rule can tell from two, such as the compound verb 送り出す.
class JapanesePhrases {
public:
    // The breaks that survive the filter are joined in pairs, and each pair becomes one closed
    // range. If ICU finds 0, 9 and 15 and 9 is dropped, the whole of 0 to 15 stays on one line.
    void KeepWhole(PangoAttrList* attributes, const std::string& text) {
        std::vector<std::size_t> breaks = PhraseBreaks(text);
        if (breaks.empty()) return;  // then Pango's own breaks stand
        const std::vector<bool> inKeptWord = InsideKeptWords(text);
        // The two ends are kept whatever the rules say, since the first and last phrase need them
        // as borders, and SplitsAWord needs a letter on both sides.
        std::erase_if(breaks, [&](std::size_t at) {
            return at > 0 && at < text.size() && (inKeptWord[at] || SplitsAWord(text.c_str(), at));
        });
        for (std::size_t i = 1; i < breaks.size(); ++i) ForbidBreaksWithin(attributes, breaks[i - 1], breaks[i]);
    }

private:
    /// Where ICU lets a line break, in bytes, from 0 to the end of the text; none when ICU cannot tell.
    std::vector<std::size_t> PhraseBreaks(const std::string& text) {
        UErrorCode status = U_ZERO_ERROR;
        // Made once and reused for later texts. After a failure the pointer stays null, so the
        // next text tries again.
        if (!_breaks) _breaks.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
        const Owned<UText, utext_close> utf8(
            utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
        // ICU calls do nothing when handed a failed status, so this one check covers both steps
        // above.
        if (U_FAILURE(status) || !_breaks) return {};
        _breaks->setText(utf8.get(), status);
        if (U_FAILURE(status)) return {};
        // UTF-8 text is indexed by byte, as Pango's attributes are.
        std::vector<std::size_t> breaks;
        for (int at = _breaks->first(); at != icu::BreakIterator::DONE; at = _breaks->next()) {
            breaks.push_back(static_cast<std::size_t>(at));
        }
        _breaks->setText(icu::UnicodeString());  // it must not outlive `utf8`
        return breaks;
    }

    // Other takes in spaces, punctuation and Latin letters; next to those ICU's answer stands.
    enum class Kind { Kanji, Katakana, Hiragana, Digit, Other };

    static Kind KindOf(gunichar letter) {
        if (g_unichar_isdigit(letter)) return Kind::Digit;
        // Unicode counts the long vowel mark as common to both kana scripts. Without this line it
        // would be Other, and a break as in サーバー|を would stand.
        if (letter == U'ー') return Kind::Katakana;
        switch (g_unichar_get_script(letter)) {
            case G_UNICODE_SCRIPT_HAN: return Kind::Kanji;
            case G_UNICODE_SCRIPT_HIRAGANA: return Kind::Hiragana;
            case G_UNICODE_SCRIPT_KATAKANA: return Kind::Katakana;
            default: return Kind::Other;
        }
    }

    /// Whether a break there would split a word, whatever ICU says. A phrase ends in kana: after a kanji or a
    /// katakana the word goes on, with its ending, a particle, する, a number or the next part of a compound.
    static bool SplitsAWord(const char* text, std::size_t at) {
        // `at` must be the first byte of a letter and lie strictly inside the text, as both
        // neighbours are read.
        const gunichar before = g_utf8_get_char(g_utf8_prev_char(text + at)), after = g_utf8_get_char(text + at);
        const Kind right = KindOf(after);
        // An Other on the right decides alone, so a break before a Latin letter stands even after
        // a kanji. Otherwise the letter on the left picks the case.
        switch (right == Kind::Other ? Kind::Other : KindOf(before)) {
            case Kind::Kanji:
            case Kind::Katakana: return true;               // 開|けられます, タップ|すると, バトル|速度, 第|2
            case Kind::Digit: return right != Kind::Digit;  // a number and its counter: 3|つ
            // Only hiragana is joined on here: 待って|下さい, with a kanji on the right, keeps its
            // break.
            case Kind::Hiragana: return right == Kind::Hiragana && (before == U'て' || before == U'で');  // 迫って|いる
            case Kind::Other: return false;
        }
        return false;
    }

    /// Marks each byte that stands inside a word of the list, after its first letter.
    std::vector<bool> InsideKeptWords(const std::string& text) {
        // Read at the first Japanese text that wraps, then kept, so later edits to the file have
        // no effect in this run.
        if (!_keptWords) _keptWords = ReadKeptWords();
        std::vector<bool> inside(text.size() + 1, false);
        for (const std::string& word : *_keptWords) {
            for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
                // The word's first byte stays unmarked, so a line may still break before it, and
                // so does the byte behind it. 送り出す has 12 bytes: found at 3, it marks 4 to 14 and
                // leaves 3 and 15 open.
                std::fill(inside.begin() + static_cast<std::ptrdiff_t>(at + 1),
                          inside.begin() + static_cast<std::ptrdiff_t>(at + word.size()), true);
            }
        }
        return inside;
    }

    static std::vector<std::string> ReadKeptWords() {
        std::vector<std::string> words;
        Guarded([&words] {
            const std::string path = DataPath(kKeptWordsFile);
            toml::table file;
            try {
                file = toml::parse_file(path);
            } catch (const std::exception& error) {
                throw Error(fmt::format("{}: {}", kKeptWordsFile, error.what()));
            }
            // Null both when the key is absent and when it holds something other than a list.
            const toml::array* list = file["keep"].as_array();
            if (!list) throw Error(fmt::format("{}: there is no list \"keep\"", kKeptWordsFile));
            for (const toml::node& word : *list) {
                // An empty word has to be refused: it would match everywhere, and the range filled
                // in InsideKeptWords would end before it starts.
                if (!word.is_string() || word.as_string()->get().empty()) {
                    throw Error(fmt::format("{}:{}: a word must be a text", kKeptWordsFile, word.source().begin.line));
                }
                words.push_back(word.as_string()->get());
            }
        });
        return words;
    }

    static constexpr const char* kKeptWordsFile = "text/phrases/JA.toml";
    std::unique_ptr<icu::BreakIterator> _breaks;
    // Unset means not read yet; an empty list counts as read.
    std::optional<std::vector<std::string>> _keptWords;
};

// Owns all that lasts between calls. Fonts are only ever added, because shaped glyphs refer to
// them by position.
class Shaper {
public:
    static Shaper& Get() {
        static Shaper shaper;
        return shaper;
    }

    std::shared_ptr<const ShapedText> Cached(std::string_view text, const ShapeOptions& options) {
        // Every option is part of the key, since one left out would return a layout made for
        // another value. The text comes last because it may contain spaces, which also part the
        // fields.
        std::string key = fmt::format("{} {} {} {} {} {}", options.language, static_cast<int>(options.align),
                                      options.wrapWidth, options.lineSpacing, options.colorCodes, text);
        if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
        // The whole cache goes at once, but results that callers still hold live on through their
        // shared pointers.
        if (_cache.size() >= kCacheCapacity) _cache.clear();
        // The right side is evaluated first, so if shaping throws, no empty entry is left behind
        // under this key.
        return _cache[std::move(key)] = std::make_shared<ShapedText>(Shape(text, options));
    }

    // The result is borrowed from the font and lasts as long as it. `face` is not checked against
    // the table.
    cairo_font_face_t* CairoFace(FaceId face) const {
        return cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(_faces[face].get())));
    }

    const cairo_font_options_t* Unhinted() const { return _unhinted.get(); }

private:
    Shaper() {
        // Hinting would fit shapes and advances to the pixels of the reference size, which are
        // wrong at every other size.
        cairo_font_options_set_hint_style(_unhinted.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(_unhinted.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(_unhinted.get(), CAIRO_ANTIALIAS_GRAY);
        // Pango copies the options, so they must be complete by now.
        pango_cairo_context_set_font_options(_context.get(), _unhinted.get());
        // Rounded positions would put each letter up to half of 1/64 em off, and the error would
        // grow with the font size.
        pango_context_set_round_glyph_positions(_context.get(), false);
    }

    ShapedText Shape(std::string_view text, const ShapeOptions& options) {
        // Broken bytes are replaced first, because the code below steps from letter to letter and
        // expects valid UTF-8. Text after a zero byte is lost.
        const Owned<char, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
        const ColoredText colored = options.colorCodes ? ParseColorCodes(valid.get()) : ColoredText{valid.get(), {}};
        const Typeface& typeface = TypefaceOf(options.language);
        const Owned<PangoLayout> layout = LayOut(colored.plain, typeface, options.wrapWidth);

        ShapedText shaped;
        const float pitch = typeface.linePitch * options.lineSpacing;
        // For each line, the number of glyphs up to its end and its width. Alignment needs the
        // widest line, so it waits until all are added.
        std::vector<std::pair<std::size_t, float>> lineEnds;
        for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
            const auto& line = *static_cast<PangoLayoutLine*>(link->data);
            // With y up and a pitch of 1.2, the first line's middle is at -0.6 and its baseline at
            // -0.965; the second baseline is at -2.165.
            const float baseline = -(static_cast<float>(shaped.lineCount++) + 0.5f) * pitch - kHalfCapHeight;
            const float width = AddLine(line, baseline, colored, shaped);
            shaped.lines.push_back(colored.plain.substr(static_cast<std::size_t>(line.start_index),
                                                        static_cast<std::size_t>(line.length)));
            lineEnds.emplace_back(shaped.glyphs.size(), width);
            shaped.size.x = std::max(shaped.size.x, width);
        }
        shaped.size.y = static_cast<float>(shaped.lineCount) * pitch;

        // Relies on the order Left, Center, Right, which gives 0, 0.5 and 1. In a block 10 wide, a
        // line of 6 moves by 0, 2 or 4. Slack is measured to the widest line, not to wrapWidth.
        const float slackShare = static_cast<float>(options.align) / 2;
        std::size_t glyph = 0;
        for (const auto& [end, width] : lineEnds) {
            for (; glyph < end; ++glyph) shaped.glyphs[glyph].origin.x += (shaped.size.x - width) * slackShare;
        }
        return shaped;
    }

    Owned<PangoLayout> LayOut(const std::string& plain, const Typeface& typeface, float wrapWidth) {
        // The context is shared by all languages, so this is set anew for each layout.
        pango_context_set_language(_context.get(), pango_language_from_string(typeface.tag));
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        // Pango keeps this pointer without copying, which works because the names are string
        // literals.
        pango_font_description_set_family_static(font.get(), typeface.families);
        pango_font_description_set_weight(font.get(), typeface.weight);
        // An absolute size is in device units, so the screen's DPI has no say in it.
        pango_font_description_set_absolute_size(font.get(), kPangoUnitsPerEm);

        Owned<PangoLayout> layout(pango_layout_new(_context.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), plain.c_str(), -1);
        if (wrapWidth > 0) {
            // The product must fit an int, so wrapWidth has to stay below 32768 ems.
            pango_layout_set_width(layout.get(), static_cast<int>(wrapWidth * kPangoUnitsPerEm));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
            const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
            // Done in every language, while the phrases below are for Japanese only, as Chinese
            // shares its characters.
            KeepHangulWordsWhole(attributes.get(), plain.c_str());
            if (typeface.language == "JA") _japanese.KeepWhole(attributes.get(), plain);
            pango_layout_set_attributes(layout.get(), attributes.get());
        }
        return layout;
    }

    /// Returns the line's width.
    float AddLine(const PangoLayoutLine& line, float baseline, const ColoredText& colored, ShapedText& shaped) {
        // Kept in Pango's whole units and converted for each glyph, so no rounding error builds up
        // along the line.
        int pen = 0;
        for (GSList* link = line.runs; link; link = link->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(link->data);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = run.glyphs->glyphs[i];
                // A letter without a glyph is counted rather than drawn, but like an empty glyph
                // it still moves the pen by its width.
                if (info.glyph != PANGO_GLYPH_EMPTY && (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                    ++shaped.missingGlyphs;
                } else if (info.glyph != PANGO_GLYPH_EMPTY) {
                    // Pango's y grows downwards, hence the minus.
                    const glm::vec2 offset(pen + info.geometry.x_offset, -info.geometry.y_offset);
                    // Clusters count from the start of their run: a run at byte 12 with cluster 3
                    // means byte 15 of the plain text, the index that the colours go by.
                    const auto byte = static_cast<std::size_t>(run.item->offset + run.glyphs->log_clusters[i]);
                    shaped.glyphs.push_back({Number(run.item->analysis.font), info.glyph,
                                             offset / kPangoUnitsPerEm + glm::vec2(0, baseline),
                                             colored.ColorAt(byte)});
                }
                pen += info.geometry.width;
            }
        }
        return static_cast<float>(pen) / kPangoUnitsPerEm;
    }

    // The same font is recognised by its address. The reference taken here keeps it alive after
    // its layout is gone, so the address cannot pass to another font.
    FaceId Number(PangoFont* font) {
        const auto found = std::ranges::find(_faces, font, &Owned<PangoFont>::get);
        if (found != _faces.end()) return static_cast<FaceId>(found - _faces.begin());
        _faces.emplace_back(g_object_ref(font));
        return static_cast<FaceId>(_faces.size() - 1);
    }

    Owned<cairo_font_options_t, cairo_font_options_destroy> _unhinted{cairo_font_options_create()};
    Owned<PangoContext> _context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    std::vector<Owned<PangoFont>> _faces;
    JapanesePhrases _japanese;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> _cache;
};

// The tighter side decides: size 10 by 2 in a box of 5 by 1.5 gives min(0.5, 0.75) = 0.5. The
// result never exceeds 1.
float ShrinkToFit(glm::vec2 size, glm::vec2 box) {
    float shrink = 1;
    for (int axis : {0, 1}) {
        if (box[axis] > 0 && size[axis] > box[axis]) shrink = std::min(shrink, box[axis] / size[axis]);
    }
    return shrink;
}

/// The narrowest wrapping that needs no further line, so that the last one is not left with a single word or letter.
std::shared_ptr<const ShapedText> EvenOut(std::string_view text, ShapeOptions options,
                                          std::shared_ptr<const ShapedText> shaped) {
    // Halves the range between half the width and the full width four times, down to 1/32 of the
    // width. From 8 it tries 6, then 5 if that holds or 7 if not. `shaped` is always the last
    // layout that held.
    constexpr int kHalvings = 4;
    float tooNarrow = shaped->size.x / 2, wideEnough = shaped->size.x;
    for (int halving = 0; halving < kHalvings; ++halving) {
        options.wrapWidth = (tooNarrow + wideEnough) / 2;
        auto narrower = ShapeText(text, options);
        // No more lines and no wider: this is why the shrink that FitText has already found still
        // fits afterwards.
        const bool holds = narrower->lineCount == shaped->lineCount && narrower->size.x <= shaped->size.x;
        (holds ? wideEnough : tooNarrow) = options.wrapWidth;
        if (holds) shaped = std::move(narrower);
    }
    return shaped;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapeText(std::string_view text, const ShapeOptions& options) {
    return Shaper::Get().Cached(text, options);
}

FittedText FitText(std::string_view text, ShapeOptions options, glm::vec2 box, bool mayWrap) {
    options.wrapWidth = 0;
    FittedText best{ShapeText(text, options)};
    // The space above and below a single line is empty, so a box as high as the font holds it.
    best.shrink = ShrinkToFit({best.shaped->size.x, best.shaped->lineCount > 1 ? best.shaped->size.y : 1.f}, box);
    if (!mayWrap || box.x <= 0) return best;

    const int unwrappedLines = best.shaped->lineCount;
    // Twice the pitch, the least height a wrapped text needs. At 2.4 ems in a box 2 high, the
    // sizes from 1 to 0.857 are skipped and 0.8145 is the first one shaped.
    const float twoLines = 2 * best.shaped->size.y / static_cast<float>(unwrappedLines);
    // `best.shrink` is read again each round, so the search ends once no smaller try can start
    // above the best fit. Text that fits unwrapped never enters the loop.
    for (float shrink = 1; shrink > std::max(best.shrink, kSmallestWrappedShrink); shrink *= kShrinkStep) {
        if (box.y > 0 && twoLines * shrink > box.y) continue;
        // Wrapping happens before shrinking: a box 10 wide at half size holds lines of 20.
        options.wrapWidth = box.x / shrink;
        auto shaped = ShapeText(text, options);
        const float fitting = ShrinkToFit(shaped->size, box);
        // On a tie the earlier layout stays, so wrapping has to gain size to be used.
        if (fitting > best.shrink) best = {std::move(shaped), fitting};
    }
    // Lines that come from the text's own line feeds alone are left as they are. EvenOut sets its
    // own wrapWidth, so the value left over from the loop does not matter.
    if (best.shaped->lineCount > unwrappedLines) best.shaped = EvenOut(text, options, best.shaped);
    return best;
}

// The glyph's path is traced twice: first to measure it, then onto a surface of just the right
// size.
GlyphBitmap RasteriseGlyph(FaceId face, std::uint32_t index, float pixelSize, float outline, float shift) {
    using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
    const cairo_glyph_t glyph{index, 0, 0};
    const auto trace = [&](const Surface& surface, glm::vec2 pen) {
        Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
        cairo_translate(canvas.get(), pen.x, pen.y);
        cairo_scale(canvas.get(), pixelSize / kReferenceSize, pixelSize / kReferenceSize);
        cairo_set_font_face(canvas.get(), Shaper::Get().CairoFace(face));
        cairo_set_font_options(canvas.get(), Shaper::Get().Unhinted());
        cairo_set_font_size(canvas.get(), kReferenceSize);
        cairo_glyph_path(canvas.get(), &glyph, 1);
        // The path is already placed in pixels. Without this reset, the extents and the line width
        // would be scaled by pixelSize / 64.
        cairo_identity_matrix(canvas.get());
        return canvas;
    };

    double left = 0, top = 0, right = 0, bottom = 0;
    // Path extents ignore the size of the surface, so one pixel is enough for measuring.
    const Surface nowhere(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    cairo_path_extents(trace(nowhere, {shift, 0}).get(), &left, &top, &right, &bottom);
    // A glyph without ink, such as a space, gives an empty bitmap.
    if (right <= left || bottom <= top) return {};

    GlyphBitmap bitmap;
    // One pixel more than the outline, for the soft edge. With an outline of 1.5 the margin is 3;
    // a glyph from -0.3 to 10.2 then starts at -4 and is 18 wide.
    const int margin = static_cast<int>(std::ceil(outline)) + 1;
    bitmap.offset = glm::ivec2(std::floor(left), std::floor(top)) - margin;
    bitmap.width = static_cast<int>(std::ceil(right)) + margin - bitmap.offset.x;
    bitmap.height = static_cast<int>(std::ceil(bottom)) + margin - bitmap.offset.y;

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height));
    const auto canvas = trace(surface, glm::vec2(shift, 0) - glm::vec2(bitmap.offset));
    cairo_fill_preserve(canvas.get());
    if (outline > 0) {
        // Half of the stroke falls inside the letter, so twice the width grows it by `outline`.
        cairo_set_line_width(canvas.get(), 2 * outline);
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas.get());
    }
    cairo_surface_flush(surface.get());

    const std::uint8_t* row = cairo_image_surface_get_data(surface.get());
    // Cairo pads its rows, so the source advances by the stride while only `width` bytes are
    // copied.
    for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace velmora
