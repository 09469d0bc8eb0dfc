/*
 * Builds the two sheets one after the other. Each is laid out, painted in full by its group of
 * painters, and only then saved as content, as a review picture and as animation strips. Pickups
 * are painted from within paintItems.
 */
#include "ElementSheets.h"
#include "Generators.h"

namespace contentgen {

void makeElements(const Output& out)
{
    Sheet elements(elements::elementLayout());
    elements::paintCreatures(elements);
    elements::paintVehicles(elements);
    elements::paintItems(elements);
    elements::paintEffects(elements);
    elements.save(out.content);
    elements.saveReview(out.review);
    elements::saveStrips(elements, elements::elementStrips(), out.review);

    Sheet explo(elements::exploLayout());
    elements::paintExplosions(explo);
    elements::paintBigDecor(explo);
    explo.save(out.content);
    explo.saveReview(out.review);
    elements::saveStrips(explo, elements::exploStrips(), out.review);
}

} // namespace contentgen
