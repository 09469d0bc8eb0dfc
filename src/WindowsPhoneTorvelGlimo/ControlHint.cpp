/*
 * Turns a hint text with control names in braces into a row of words and key or button pictures,
 * and draws it on the play area. Split cuts the text into pieces and picks each picture for the
 * device and bindings in use. Width adds up the pieces at a given size, and Draw advances by the
 * same measures. DrawLine uses both to shrink a row that is too wide and to centre it.
 */
#include "WindowsPhoneTorvelGlimo/ControlHint.h"

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Keys = KeyBindings::Keys;

// A cap is as high as a letter of the line; its name is written smaller on it.
constexpr double CapHeight = 32.0;
// A fraction of the line's own size, so the label shrinks together with its cap.
constexpr double CapLabelSize = 0.62;
constexpr double CapLabelTop = 4.0;
constexpr double CapPadding = 9.0;
// The hint line: as wide as the play area, centred on it, its text lowered as it shrinks.
constexpr double LineWidth = 640.0;
constexpr int LineCentre = 320;
constexpr int LineTop = 5;

ControlHint::Piece PadPiece(PlayControl control)
{
    switch (control) {
    case PlayControl::Jump:
        return {ControlHint::Kind::ButtonCap, "A", -1};
    case PlayControl::Action:
        return {ControlHint::Kind::ButtonCap, "B", -1};
    case PlayControl::Pause:
        return {ControlHint::Kind::KeyCap, "Start", -1};
    case PlayControl::Right:
        return {ControlHint::Kind::Cross, "", ControlHint::CrossRightIcon};
    case PlayControl::Down:
        return {ControlHint::Kind::Cross, "", ControlHint::CrossDownIcon};
    case PlayControl::Left:
        return {ControlHint::Kind::Cross, "", ControlHint::CrossLeftIcon};
    case PlayControl::Up:
        return {ControlHint::Kind::Cross, "", ControlHint::CrossUpIcon};
    }
    // Reached only by a value that the switch does not list.
    return {};
}

// Width and Draw both take a cap's width from here, so the measured row and the drawn row agree.
// Buttons and crosses are square. A key cap grows with its label but is never narrower than it is
// high: at size 1 a label of 20 pixels gives 20 + 2 * 9 = 38, while one of 10 gives 28 and is
// raised to 32.
int CapWidth(const ControlHint::Piece& piece, double size)
{
    const int height = static_cast<int>(CapHeight * size);
    if (piece.kind != ControlHint::Kind::KeyCap) {
        return height;
    }
    const int label = Text::GetTextWidth(piece.text, CapLabelSize * size);
    return std::max(height, label + 2 * static_cast<int>(CapPadding * size));
}

} // namespace

std::string ControlHint::KeyLabel(Keys key)
{
    const std::string& word = MyResource::LoadString(MyResource::TX_KEY_NAME + static_cast<int>(key));
    // The address is compared, not the text: getting the very DEFAULT_VALUE object back means that
    // the resources hold no word for this key, and the name from KeyBindings is used instead.
    return &word == &MyResource::DEFAULT_VALUE ? KeyBindings::KeyName(key) : word;
}

std::vector<ControlHint::Piece> ControlHint::Split(const std::string& text, InputDevice device,
                                                   const KeyBindings& bindings)
{
    std::vector<Piece> pieces;
    // Adds plain text, joining it to a preceding words piece. An unknown name in braces thus stays
    // in one piece with the text around it. Empty parts, as between two adjacent controls, leave
    // no piece behind.
    auto words = [&pieces](const std::string& part) {
        if (part.empty()) {
            return;
        }
        if (!pieces.empty() && pieces.back().kind == Kind::Words) {
            pieces.back().text += part;
        } else {
            pieces.push_back({Kind::Words, part, -1});
        }
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        // Without a complete pair of braces the rest is plain text, a lone opening brace included.
        if (close == std::string::npos) {
            words(text.substr(at));
            break;
        }
        words(text.substr(at, open - at));
        // For "Press {Jump}!" open is 6 and close is 11, so the name is the 4 characters from 7
        // on, and the next round starts at 12 with the "!".
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto control = std::find_if(KeyBindings::AllControls.begin(), KeyBindings::AllControls.end(),
                                          [&name](PlayControl c) { return KeyBindings::ControlName(c) == name; });
        if (control == KeyBindings::AllControls.end()) {
            // An unknown name is shown as written, with its braces.
            words(text.substr(open, close - open + 1));
        } else if (device == InputDevice::GamePad) {
            pieces.push_back(PadPiece(*control));
        } else {
            // Every device but the pad, touch included, gets key caps. Only the first bound key is
            // shown, and front() needs the control to have at least one.
            pieces.push_back({Kind::KeyCap, KeyLabel(bindings.getKeysProperty(*control).front()), -1});
        }
        at = close + 1;
    }
    return pieces;
}

int ControlHint::Width(const std::vector<Piece>& pieces, double size)
{
    int width = 0;
    for (const Piece& piece : pieces) {
        width += piece.kind == Kind::Words ? Text::GetTextWidth(piece.text, size) : CapWidth(piece, size);
    }
    return width;
}

void ControlHint::Draw(IPixmap& pixmap, TinyPoint pos, const std::vector<Piece>& pieces, double size)
{
    // The text routines add the play area's origin; the icons are placed on the screen itself.
    const TinyPoint origin = pixmap.getOriginProperty();
    const int height = static_cast<int>(CapHeight * size);
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Words) {
            Text::DrawText(pixmap, pos, piece.text, size);
            pos.X += Text::GetTextWidth(piece.text, size);
            continue;
        }
        const int width = CapWidth(piece, size);
        const int left = pos.X + origin.X;
        const int top = pos.Y + origin.Y;
        switch (piece.kind) {
        case Kind::KeyCap: {
            // The ends keep their round shape at half the height; the middle stretches between them.
            const int end = height / 2;
            // At size 1 the ends take 16 pixels each, so a square cap of 32 has no middle to draw,
            // while one of 38 has a middle of 6.
            if (width > 2 * end) {
                pixmap.DrawIcon(Def::CHPAD, KeyCapMiddleIcon,
                                TinyRect(left + end, left + width - end, top, top + height), 1.0, false);
            }
            pixmap.DrawIcon(Def::CHPAD, KeyCapLeftIcon, TinyRect(left, left + end, top, top + height), 1.0, false);
            pixmap.DrawIcon(Def::CHPAD, KeyCapRightIcon, TinyRect(left + width - end, left + width, top, top + height),
                            1.0, false);
            break;
        }
        case Kind::ButtonCap:
            pixmap.DrawIcon(Def::CHPAD, ButtonCapIcon, TinyRect(left, left + width, top, top + height), 1.0, false);
            break;
        case Kind::Cross:
            pixmap.DrawIcon(Def::CHPAD, piece.icon, TinyRect(left, left + width, top, top + height), 1.0, false);
            break;
        // Words were handled before the switch; the case only completes the list of kinds.
        case Kind::Words:
            break;
        }
        // A cross has no text, so it gets no label. The label starts from pos, not from left and
        // top, as the origin would otherwise be added twice.
        if (!piece.text.empty()) {
            Text::DrawTextCenter(pixmap, TinyPoint(pos.X + width / 2, pos.Y + static_cast<int>(CapLabelTop * size)),
                                 piece.text, CapLabelSize * size);
        }
        pos.X += width;
    }
}

void ControlHint::DrawLine(IPixmap& pixmap, const std::vector<Piece>& pieces)
{
    const int width = Width(pieces, 1.0);
    // An empty row has no width to divide by and keeps full size. A row of 800 pixels gets 640 /
    // 800 = 0.8, and its top becomes 4 + 5 = 9.
    const double size = width > 0 ? std::min(LineWidth / width, 1.0) : 1.0;
    // A long text shrinks to fit the line and moves down a little to stay centred.
    const int top = static_cast<int>((1.0 - size) * 35 * 0.6) + LineTop;
    // The width is measured again at the final size, because caps are rounded down to whole pixels
    // one by one and the row need not shrink exactly in proportion.
    Draw(pixmap, TinyPoint(LineCentre - Width(pieces, size) / 2, top), pieces, size);
}

} // namespace WindowsPhoneTorvelGlimo
