#include "Vensters.h"

namespace dv {

Vensters& vensters()
{
    static Vensters registry;
    return registry;
}

} // namespace dv
