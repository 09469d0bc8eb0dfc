#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/ControlHint.h"
#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The status line's panels: the pad sheet's dark plate, seen through a little.
constexpr int PanelIcon = 15;
constexpr double PanelOpacity = 0.6;
// The key icons, one per bit of m_glimoCle, side by side.
constexpr int KeyIcons[] = {ElementIcon::Key1, ElementIcon::Key2, ElementIcon::Key3};
constexpr int KeyLeft = 520;
constexpr int KeyStep = 10;

// The count on the treasure panel.
constexpr int TreasureCountCentre = 460;
constexpr int TreasureCountTop = 450;
// The picture's glow leaves this much clear on each side at half size; the count may
// start where the ruby itself ends.
constexpr int GemClearMargin = 4;
constexpr int CountLeftMin = TreasurePanel::Left + TreasurePanel::GemSide - GemClearMargin;

constexpr int RecordLength = 6;
// Texts for tilt steering are stored this far above the ones for the pad.
constexpr int AccelTextOffset = 10000;

} // namespace

bool Decor::IsDisplayInfo(int tableTresor) const
{
    // The training texts count every vehicle but the hovercraft.
    static constexpr HeroGroup kInfoVehicles = HeroStates::Vehicles.Without(&Decor::m_glimoOver);
    const bool inVehicle = kInfoVehicles.Any(*this);
    if (tableTresor >= 0) {
        return m_nbTresor == tableTresor;
    }
    switch (tableTresor) {
    case -2:
        return !inVehicle;
    case -3:
        return inVehicle;
    case -4:
        return m_glimoDynamite == 0;
    case -5:
        return m_glimoDynamite > 0;
    default:
        return true;
    }
}

void Decor::DrawInfo()
{
    const int o = m_pixmap->getOriginProperty().X;
    if (m_nbVies > 0) {
        m_pixmap->DrawIcon(Def::CHPAD, PanelIcon,
                           TinyRect(o + LivesPanel::Left, o + LivesPanel::RightFor(m_nbVies), LivesPanel::Top,
                                    LivesPanel::Bottom),
                           PanelOpacity, false);
    }
    for (int k = 0; k < m_nbVies; k++) {
        m_pixmap->HudIcon(Def::CHGLIMO, HeroIcon::Life, VoyageGetPosVie(k));
    }
    for (int k = 0; k < m_glimoBullet; k++) {
        m_pixmap->HudIcon(Def::CHELEMENT, ElementIcon::GlueBullet, TinyPoint(570 + 4 * k, 442));
    }
    if (m_glimoPerso > 0) {
        m_pixmap->HudIcon(Def::CHBUTTON, kButtonIconDecoy, TinyPoint(0, 438));
        Text::DrawText(*m_pixmap, TinyPoint(32, 452), Helper::formatString("= {0}", {std::to_string(m_glimoPerso)}),
                       0.7);
    }
    if (m_glimoDynamite > 0) {
        m_pixmap->HudIcon(Def::CHELEMENT, ElementIcon::Dynamite, TinyPoint(505, 414));
    }
    for (int k = 0; k < static_cast<int>(std::size(KeyIcons)); k++) {
        if ((m_glimoCle & (1 << k)) != 0) {
            m_pixmap->HudIcon(Def::CHELEMENT, KeyIcons[k], TinyPoint(KeyLeft + KeyStep * k, 418));
        }
    }
    // World maps have no treasures to count, except in a player's own missions.
    if (!IsMapMission(m_mission) || m_bPrivate) {
        m_pixmap->DrawIcon(
            Def::CHPAD, PanelIcon,
            TinyRect(o + TreasurePanel::Left, o + TreasurePanel::Right, TreasurePanel::Top, TreasurePanel::Bottom),
            PanelOpacity, false);
        m_pixmap->DrawIcon(Def::CHELEMENT, ElementIcon::TreasureFaceOn,
                           TinyRect(o + TreasurePanel::Left, o + TreasurePanel::Left + TreasurePanel::GemSide,
                                    TreasurePanel::GemTop, TreasurePanel::GemTop + TreasurePanel::GemSide),
                           1.0, false);
        const std::string count =
            Helper::formatString("{0}/{1}", {std::to_string(m_nbTresor), std::to_string(m_totalTresor)});
        // A count too wide to stay centred beside the gem moves right rather than over it.
        const int halfWidth = Text::GetTextWidth(count, 1.0) / 2;
        const int centre = std::max(TreasureCountCentre, CountLeftMin + halfWidth);
        Text::DrawTextCenter(*m_pixmap, TinyPoint(centre, TreasureCountTop), count, 1.0);
    }
    for (Jauge& jauge : m_jauges) {
        if (!jauge.GetHide()) {
            jauge.Draw();
        }
    }
    DrawTrainingHint();
}

void Decor::DrawTrainingHint() const
{
    const Tables::TrainingTable table = Tables::TrainingTableOf(m_mission);
    if (table.records == nullptr || m_bPrivate) {
        return;
    }
    const int cellX = (m_glimoPos.X + kHeroHalf) / kCellSize;
    const int cellY = (m_glimoPos.Y + kHeroHalf) / kCellSize;
    for (std::size_t r = 0; r + RecordLength <= table.size && table.records[r] != -1; r += RecordLength) {
        const short* record = table.records + r;
        if (cellX < record[0] || cellX > record[1] || cellY < record[2] || cellY > record[3] ||
            !IsDisplayInfo(record[4])) {
            continue;
        }
        // The first record that applies wins, even when it has nothing to say.
        const bool accel = m_gameData != nullptr && m_gameData->getAccelActiveProperty();
        const std::string& text = MyResource::LoadString(record[5] + (accel ? AccelTextOffset : 0));
        if (text.empty()) {
            return;
        }
        std::vector<ControlHint::Piece> pieces{{ControlHint::Kind::Words, text, -1}};
        const InputDevice device =
            m_hintControls != nullptr ? m_hintControls->getLastDeviceProperty() : InputDevice::Touch;
        // Tilt steering keeps its own texts; the keys and the pad have theirs where the touch text names a button.
        if (!accel && device != InputDevice::Touch && m_hintSettings != nullptr) {
            const std::string& keys = MyResource::LoadString(record[5] + MyResource::KeysHintOffset);
            if (&keys != &MyResource::DEFAULT_VALUE) {
                pieces = ControlHint::Split(keys, device, m_hintSettings->getKeyBindingsProperty());
            }
        }
        const int width = m_pixmap->getDrawBoundsProperty().getWidthProperty();
        m_pixmap->DrawIcon(Def::CHPAD, PanelIcon, TinyRect(0, width, 0, 40), 1.0, false);
        ControlHint::DrawLine(*m_pixmap, pieces);
        return;
    }
}

void Decor::setHintControlsProperty(const ControlInput* controls, const PlayerSettings* settings)
{
    m_hintControls = controls;
    m_hintSettings = settings;
}

} // namespace WindowsPhoneTorvelGlimo
