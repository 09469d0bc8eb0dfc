/*
 * Saves the mission in progress as text and restores it from there. CurrentText writes the
 * DescFile line, both cell grids, the occupied object slots and the gauges; CurrentLoad checks the
 * text, resets the world and reads the same sections back. One field list serves both directions,
 * with FieldWriter and FieldReader as the visitors that decide which way the values flow. The text
 * grows in a buffer held by Worlds, so it has to be cleared before the first section and fetched
 * after the last.
 */
#include "DecorLines.h"
#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <array>
#include <optional>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int SavedVersion = 1;
// CurrentLoad indexes m_jauges up to this number while CurrentText walks the array itself, so it
// must agree with the length of the array.
constexpr int GaugeCount = 2;
// Upper bound for the mode check in CurrentLoad. It holds only while Yellow is the highest value
// of JaugeMode.
constexpr int HighestGaugeMode = static_cast<int>(JaugeMode::Yellow);

// The saved fields of the world, in the order they appear on the DescFile line.
// The writer and the reader walk this one list, so the two cannot drift apart.
template <typename Visitor> void VisitDescFields(Decor& d, Visitor&& v)
{
    // The type of each member picks the visitor's overload, so a new field takes one line here as
    // long as it is an int, bool, double, TinyPoint or array of int. The key is what the reader
    // looks up, so renaming one cuts off the saves that carry the old name.
    v("_posDecor_", d.m_posDecor);
    v("_dimDecor_", d.m_dimDecor);
    v("_term_", d.m_term);
    v("_music_", d.m_music);
    v("_region_", d.m_region);
    v("_time_", d.m_time);
    v("_glimoPos_", d.m_glimoPos);
    v("_glimoValidPos_", d.m_glimoValidPos);
    v("_glimoAction_", d.m_glimoAction);
    v("_glimoDir_", d.m_glimoDir);
    v("_glimoPhase_", d.m_glimoPhase);
    v("_glimoVitesseX_", d.m_glimoVitesseX);
    v("_glimoVitesseY_", d.m_glimoVitesseY);
    v("_glimoIcon_", d.m_glimoIcon);
    v("_glimoSec_", d.m_glimoSec);
    v("_glimoChannel_", d.m_glimoChannel);
    v("_glimoVector_", d.m_glimoVector);
    v("_glimoTransport_", d.m_glimoTransport);
    v("_glimoFocus_", d.m_glimoFocus);
    v("_glimoAir_", d.m_glimoAir);
    v("_glimoHelico_", d.m_glimoHelico);
    v("_glimoOver_", d.m_glimoOver);
    v("_glimoJeep_", d.m_glimoJeep);
    v("_glimoTank_", d.m_glimoTank);
    v("_glimoSkate_", d.m_glimoSkate);
    v("_glimoNage_", d.m_glimoNage);
    v("_glimoSurf_", d.m_glimoSurf);
    v("_glimoVent_", d.m_glimoVent);
    v("_glimoSuspend_", d.m_glimoSuspend);
    v("_glimoJumpAie_", d.m_glimoJumpAie);
    v("_glimoShield_", d.m_glimoShield);
    v("_glimoPower_", d.m_glimoPower);
    v("_glimoCloud_", d.m_glimoCloud);
    v("_glimoHide_", d.m_glimoHide);
    v("_glimoInvert_", d.m_glimoInvert);
    v("_glimoBalloon_", d.m_glimoBalloon);
    v("_glimoEcrase_", d.m_glimoEcrase);
    v("_glimoMotorHigh_", d.m_glimoMotorHigh);
    v("_glimoPosHelico_", d.m_glimoPosHelico);
    v("_glimoPosMagic_", d.m_glimoPosMagic);
    v("_glimoRestart_", d.m_glimoRestart);
    v("_glimoFront_", d.m_glimoFront);
    v("_glimoBullet_", d.m_glimoBullet);
    v("_glimoCle_", d.m_glimoCle);
    v("_glimoPerso_", d.m_glimoPerso);
    v("_glimoDynamite_", d.m_glimoDynamite);
    v("_glimoNoBarre_", d.m_glimoNoBarre);
    v("_glimoTimeShield_", d.m_glimoTimeShield);
    v("_glimoTimeFire_", d.m_glimoTimeFire);
    v("_glimoTimeNoAsc_", d.m_glimoTimeNoAsc);
    v("_glimoTimeOuf_", d.m_glimoTimeOuf);
    v("_glimoActionOuf_", d.m_glimoActionOuf);
    v("_glimoFifoNb_", d.m_glimoFifoNb);
    v("_glimoStartPos_", d.m_glimoStartPos);
    v("_glimoStartDir_", d.m_glimoStartDir);
    v("_glimoLevel_", d.m_glimoLevel);
    v("_bFoundCle_", d.m_bFoundCle);
    v("_bPrivate_", d.m_bPrivate);
    v("_bCheatDoors_", d.m_bCheatDoors);
    v("_bSuperGlimo_", d.m_bSuperGlimo);
    v("_bDrawSecret_", d.m_bDrawSecret);
    v("_mission_", d.m_mission);
    v("_nbVies_", d.m_nbVies);
    v("_nbTresor_", d.m_nbTresor);
    v("_totalTresor_", d.m_totalTresor);
    v("_goalPhase_", d.m_goalPhase);
    v("_scrollPoint_", d.m_scrollPoint);
    v("_scrollAdd_", d.m_scrollAdd);
    v("_voyageIcon_", d.m_voyageIcon);
    v("_voyageChannel_", d.m_voyageChannel);
    v("_voyagePhase_", d.m_voyagePhase);
    v("_voyageTotal_", d.m_voyageTotal);
    v("_voyageStart_", d.m_voyageStart);
    v("_voyageEnd_", d.m_voyageEnd);
    v("_decorAction_", d.m_decorAction);
    v("_decorPhase_", d.m_decorPhase);
    v("_nbRankCaisse_", d.m_nbRankCaisse);
    v("_nbLinkCaisse_", d.m_nbLinkCaisse);
    v("_sucettePos_", d.m_sucettePos);
    v("_sucetteType_", d.m_sucetteType);
    // The arrays are stored at their full length, not cut to m_nbRankCaisse or m_nbLinkCaisse,
    // because the visitor takes the length from the array type.
    v("_RankCaisse_", d.m_rankCaisse);
    v("_LinkCaisse_", d.m_linkCaisse);
    v("_BalleTraj_", d.m_balleTraj);
    v("_MoveTraj_", d.m_moveTraj);
    v("_Doors_", d.m_doors);
}

// Sends each field to the Worlds writer for its type. The bool overload has to stay beside the int
// one: without it a bool would silently promote to int and be written by WriteIntField.
struct FieldWriter {
    void operator()(const char* key, int value) const { Worlds::WriteIntField(key, value); }
    void operator()(const char* key, bool value) const { Worlds::WriteBoolField(key, value); }
    void operator()(const char* key, double value) const { Worlds::WriteDoubleField(key, value); }
    void operator()(const char* key, TinyPoint value) const { Worlds::WritePointField(key, value); }
    // Taking the array by reference lets N be deduced. A plain pointer would not match here and
    // would convert to bool instead.
    template <int N> void operator()(const char* key, const int (&array)[N]) const
    {
        Worlds::WriteIntArrayField(key, array, N);
    }
};

// Reads the fields of line rank of section from the saved text.
struct FieldReader {
    // Held by reference, so a reader must not outlive the split lines it walks.
    const Worlds::Lines& lines;
    int count;
    const char* section;
    // Counts the lines of the same section from 0: DescFile is read with rank 0, and the second
    // Jauge line has rank 1.
    int rank;

    // A non-const reference binds to its exact type only, so a listed field of an unsupported type
    // fails to compile instead of being read through a conversion.
    void operator()(const char* key, int& value) const
    {
        value = Worlds::GetIntField(lines, count, section, rank, key);
    }
    void operator()(const char* key, bool& value) const
    {
        value = Worlds::GetBoolField(lines, count, section, rank, key);
    }
    void operator()(const char* key, double& value) const
    {
        value = Worlds::GetDoubleField(lines, count, section, rank, key);
    }
    void operator()(const char* key, TinyPoint& value) const
    {
        value = Worlds::GetPointField(lines, count, section, rank, key);
    }
    template <int N> void operator()(const char* key, int (&array)[N]) const
    {
        Worlds::GetIntArrayField(lines, count, section, rank, key, array, N);
    }
};

// Writes the section line without fields, then one line for each x that holds the icons of that
// column from y 0 downwards. The icon is the only part of a cell that goes into the text.
void WriteGrid(const char* section, const CellGrid& grid)
{
    Worlds::WriteSection(section);
    Worlds::WriteEndSection();
    int column[Def::MAXCELY];
    for (int x = 0; x < Def::MAXCELX; x++) {
        for (int y = 0; y < Def::MAXCELY; y++) {
            column[y] = grid[x][y].icon;
        }
        Worlds::WriteDecorField(column, Def::MAXCELY);
    }
}

} // namespace

std::string Decor::CurrentText()
{
    Worlds::WriteClear();

    Worlds::WriteSection("DescFile");
    Worlds::WriteIntField("_version_", SavedVersion);
    VisitDescFields(*this, FieldWriter{});
    Worlds::WriteEndSection();

    WriteGrid("Decor", m_decor);
    WriteGrid("BigDecor", m_bigDecor);

    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        MoveObject& object = m_moveObject[i];
        // Empty slots are left out, so the position of an object in the text says nothing about
        // its slot. That is why the slot number i goes into the section.
        if (object.type == ObjectType::None) {
            continue;
        }
        Worlds::WriteObjectSection(i, object);
    }

    // Gauges carry no number of their own: the k-th Jauge section becomes gauge k on loading, so
    // none may be skipped or reordered.
    for (const Jauge& jauge : m_jauges) {
        Worlds::WriteSection("Jauge");
        Worlds::WriteBoolField("hide", jauge.GetHide());
        Worlds::WriteIntField("mode", static_cast<int>(jauge.GetMode()));
        Worlds::WriteIntField("level", jauge.GetLevel());
        Worlds::WriteEndSection();
    }

    return Worlds::GetWriteString();
}

void Decor::CurrentWrite()
{
    Worlds::WriteCurrentGame(CurrentText());
}

// Returns false both when there is no saved text and when CurrentLoad refuses it. The has_value
// test must come first, as it guards the dereference.
bool Decor::CurrentRead()
{
    const std::optional<std::string> text = Worlds::ReadCurrentGame();
    return text.has_value() && CurrentLoad(*text);
}

// A refused text returns false before anything in the world has changed. Once InitDecor has run
// there is no way back, so any new check that can refuse a text belongs above it.
bool Decor::CurrentLoad(const std::string& text)
{
    const Worlds::Lines lines = System::String::Split(text, '\n');
    // A text without the world description or the main grid is not a saved
    // mission (a foreign or badly damaged file): resuming it would drop the
    // player into an empty world, so the world stays as it was.
    if (text.empty() || !lines.HasSection("DescFile") || !lines.HasSection("Decor")) {
        return false;
    }
    const int count = static_cast<int>(lines.size());

    // The reset comes before all reading because the writer leaves out empty slots: an object of
    // the previous world would otherwise live on in a slot the text does not mention.
    InitDecor();

    VisitDescFields(*this, FieldReader{lines, count, "DescFile", 0});

    ReadGrid(lines, count, "Decor", m_decor, ZeroCell::IconZero);
    ReadGrid(lines, count, "BigDecor", m_bigDecor, ZeroCell::IconZero);

    // A saved mission names each object's slot; a line naming no slot is
    // skipped, since the writer never produces one.
    ReadObjectList(lines, count, *this, [&](int n, int type) {
        // n is the rank of the line and index the slot. If slots 0 and 7 were in use, their lines
        // have n 0 and 1 but go back to slots 0 and 7.
        const int index = Worlds::GetIntField(lines, count, "MoveObject", n, "index");
        if (!ObjectKind::IsSlot(index)) {
            return;
        }
        MoveObject& object = m_moveObject[index];
        object.type = type;
        Worlds::GetObjectFields(lines, count, n, object);
    });
    HoldSavedValues();

    for (int k = 0; k < GaugeCount; k++) {
        // The values go through locals because the gauge takes them by setters, which also lets
        // the mode be checked before it is set.
        const FieldReader gauge{lines, count, "Jauge", k};
        bool hide = false;
        int mode = 0;
        int level = 0;
        gauge("hide", hide);
        gauge("mode", mode);
        gauge("level", level);
        // An unknown colour would draw from outside the gauge sheet.
        if (mode < 0 || mode > HighestGaugeMode) {
            mode = static_cast<int>(JaugeMode::Empty);
        }
        m_jauges[k].SetHide(hide);
        m_jauges[k].SetMode(mode);
        m_jauges[k].SetLevel(level);
    }
    return true;
}

void Decor::CurrentDelete()
{
    Worlds::DeleteCurrentGame();
}

} // namespace WindowsPhoneTorvelGlimo
