/*
 * Looks up a collection's parameters by name, with scalars and vectors in separate lists, so one
 * name may exist in both.
 */
#include "Platform/Framework/Engine/MaterialParameterCollection.h"

#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

namespace
{
template <typename ParameterType>
const ParameterType* FindByName(const std::vector<ParameterType>& Parameters, FName ParameterName)
{
	const auto Found = std::find_if(
		Parameters.begin(), Parameters.end(), [&](const ParameterType& Parameter) { return Parameter.ParameterName == ParameterName; });
	// The first match wins when a name occurs twice. The pointer leads into the vector, so it is
	// invalid once the vector reallocates.
	return Found != Parameters.end() ? &*Found : nullptr;
}
}

const FCollectionScalarParameter* UMaterialParameterCollection::GetScalarParameterByName(FName ParameterName) const
{
	return FindByName(ScalarParameters, ParameterName);
}

const FCollectionVectorParameter* UMaterialParameterCollection::GetVectorParameterByName(FName ParameterName) const
{
	return FindByName(VectorParameters, ParameterName);
}

IMPLEMENT_CLASS(UMaterialParameterCollection, "/Script/Engine")
{
}
