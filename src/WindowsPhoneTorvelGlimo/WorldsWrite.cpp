/*
 * Builds a world's text in one shared buffer, in the form the field getters read back. A caller
 * starts with WriteClear, opens a section, writes its fields and closes the line with
 * WriteEndSection; a grid takes WriteGridSection and then one WriteDecorField for each column.
 * GetWriteString hands out the result without emptying the buffer.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "WindowsPhoneTorvelGlimo/DecimalText.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

// Shared by all the writers, so two texts cannot be built at the same time.
System::Text::StringBuilder Worlds::output;

namespace {

void AppendKey(const std::string& name)
{
    Worlds::output.Append(name).Append('=');
}

void AppendEnd()
{
    // The space separates this field from the next one on the same line.
    Worlds::output.Append(' ');
}

// Joins the elements with commas; an element equal to blank is written as nothing.
void AppendElements(const int* values, int size, int blank)
{
    for (int i = 0; i < size; i++) {
        if (i > 0) {
            Worlds::output.Append(',');
        }
        // The comma is written even around a blank, so positions hold: 3, -1, -1, 7 with blank -1
        // becomes "3,,,7".
        if (values[i] != blank) {
            Worlds::output.Append(values[i]);
        }
    }
}

} // namespace

void Worlds::WriteClear()
{
    output.Clear();
}

void Worlds::WriteSection(const std::string& name)
{
    output.Append(name).Append(": ");
}

void Worlds::WriteGridSection(const std::string& name)
{
    // The header's line ends at once, because the columns follow on lines of their own.
    output.Append(name).Append(':');
    output.AppendLine();
}

void Worlds::WriteIntField(const std::string& name, int value)
{
    AppendKey(name);
    output.Append(value);
    AppendEnd();
}

void Worlds::WriteBoolField(const std::string& name, bool value)
{
    AppendKey(name);
    output.Append(value);
    AppendEnd();
}

void Worlds::WriteDoubleField(const std::string& name, double value)
{
    AppendKey(name);
    output.Append(DecimalText::Format(value));
    AppendEnd();
}

void Worlds::WritePointField(const std::string& name, TinyPoint value)
{
    AppendKey(name);
    output.Append(static_cast<int>(value.X)).Append(';').Append(static_cast<int>(value.Y));
    AppendEnd();
}

void Worlds::WriteIntArrayField(const std::string& name, const int* array, int size)
{
    AppendKey(name);
    // A null array still leaves the key with an empty value.
    if (array != nullptr) {
        AppendElements(array, size, 0);
    }
    AppendEnd();
}

void Worlds::WriteDecorField(const int* line, int size)
{
    if (line != nullptr) {
        AppendElements(line, size, -1);
    }
    // Ends the line even for a null column, so later columns keep their x.
    output.AppendLine();
}

void Worlds::WriteEndSection()
{
    output.AppendLine();
}

void Worlds::WriteObjectSection(int index, const MoveObjectRecord& object)
{
    struct FieldWriter {
        void operator()(const char* name, int value, ObjectFieldHold) const { WriteIntField(name, value); }
        void operator()(const char* name, TinyPoint value, ObjectFieldHold) const { WritePointField(name, value); }
    };
    WriteSection("MoveObject");
    WriteIntField("index", index);
    WriteIntField("type", object.type);
    // Visits the record with the same function as GetObjectFields, which keeps the names written
    // and read in step.
    VisitObjectFields(object, FieldWriter{});
    WriteEndSection();
}

std::string Worlds::GetWriteString()
{
    return output.ToString();
}

} // namespace WindowsPhoneTorvelGlimo
