#include "CrdtLib/wefta/Store.h"

namespace wefta
{
	Store::Store(DocOptions opts) : options(std::move(opts)) {}
	Store::~Store() = default;
}
