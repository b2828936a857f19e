#include "common/errors.h"

#include <QCoreApplication>

void throwListIndexError(int index)
{
    throw EStringListError(
        QCoreApplication::translate("Errors", "List index out of bounds (%1)").arg(index));
}
