/*
 * Tries the object as each of two types in turn; null or another type fails both casts and passes
 * through.
 */
#include "Source/Brackenfold/Utils/BFAssemblyUtils.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

namespace BFAssemblyUtils
{
void RenewAssemblyInstanceId(UObject* Object)
{
	if (UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(Object))
	{
		// A copy, so the setter's argument stays independent of the assembly it replaces.
		const FBFProductAssembly Assembly = Bay->GetAssembly();
		Bay->SetAssembly(Assembly);
	}
	if (UBFDeckRegion* DeckRegion = Cast<UBFDeckRegion>(Object))
	{
		DeckRegion->Assembly.InstanceId = FGuid::NewGuid();
	}
}
}
