/*
 * Runs the interface sheet painters one after another, handing each the same output.
 */
#include "Generators.h"
#include "InterfaceSheets.h"

namespace contentgen {

void makeInterface(const Output& out)
{
    ui::makeFont(out);
    ui::makeButtons(out);
    ui::makeGauges(out);
    ui::makePad(out);
    ui::makeTitle(out);
    ui::makeBackgrounds(out);
}

} // namespace contentgen
