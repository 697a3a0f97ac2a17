// BFAssemblyUtils::RenewAssemblyInstanceId: gives a pasted or duplicated bay or deck region an
// assembly instance of its own, so that copies share none.
#pragma once

class UObject;

namespace BFAssemblyUtils
{
// A structural bay's assembly set again (which draws a fresh instance id) and a deck region's
// instance id drawn anew; the assembly id stays. Other objects and null are left alone.
void RenewAssemblyInstanceId(UObject* Object);
}
