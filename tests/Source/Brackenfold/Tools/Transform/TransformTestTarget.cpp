/*
 * Registers the recording target with the reflection system, together with its three transform
 * interfaces.
 */
#include "tests/Source/Brackenfold/Tools/Transform/TransformTestTarget.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UTransformTestTarget, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFRotatableData>();
	Class.Interface<IBFScalableData>();
}
