#include "Platform/Framework/Engine/DataAsset.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UDataAsset, "/Script/Engine")
{
}

IMPLEMENT_CLASS(UPrimaryDataAsset, "/Script/Engine")
{
	Class.Flags(CLASS_Abstract);
}

void UDataAsset::ConditionalPostLoad()
{
	if (!bLoaded)
	{
		bLoaded = true;
		PostLoad();
	}
}
