#include "ZKCommon/Interfaces/EqualityTraits.h"

traits::polymorphic_equality_comparable::~polymorphic_equality_comparable() = default;
