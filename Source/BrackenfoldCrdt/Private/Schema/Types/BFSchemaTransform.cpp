/*
 * Copies rotation, translation and scale between a schema transform and an FTransform.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
	FTransform transform::ToTransform(const std::shared_ptr<transform>& Object)
	{
		if (!Object)
		{
			// A null object gives a scale of zero, not the one of an identity transform.
			return FTransform(FQuat(0.0, 0.0, 0.0, 1.0), FVector(0.0, 0.0, 0.0), FVector(0.0, 0.0, 0.0));
		}
		return FTransform(Object->Rotation, Object->Translation, Object->Scale);
	}

	void transform::FromTransform(const std::shared_ptr<transform>& Object, const FTransform& Transform)
	{
		if (Object)
		{
			Object->Rotation = Transform.GetRotation();
			Object->Translation = Transform.GetTranslation();
			Object->Scale = Transform.GetScale3D();
		}
	}
}
