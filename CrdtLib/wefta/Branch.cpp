#include "CrdtLib/wefta/Branch.h"

#include "CrdtLib/wefta/BranchObservers.h"

namespace wefta
{
	Branch::Branch(TypeRef type) : type_ref(std::move(type)) {}
	Branch::~Branch() = default;
}
