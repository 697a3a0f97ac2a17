// The core value types as reflected structs of "/Script/CoreUObject", with the engine's member names
// (FVector X, Y, Z; FTransform Rotation, Translation, Scale3D; ...). FGuid, FDateTime, FTimespan and
// FSoftObjectPath have text forms of their own (a GUID's 32 digits, "2024.01.31-12.00.00",
// "[-][d.]hh:mm:ss.fff", the path), used where values are written as text.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/Math/Vector4.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Core/Time/Timespan.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/SoftObjectPath.h"
#include "Platform/Object/Reflection/BaseStructure.h"

DECLARE_EXTERNAL_STRUCT(FGuid)
DECLARE_EXTERNAL_STRUCT(FVector)
DECLARE_EXTERNAL_STRUCT(FVector3f)
DECLARE_EXTERNAL_STRUCT(FVector2D)
DECLARE_EXTERNAL_STRUCT(FVector2f)
DECLARE_EXTERNAL_STRUCT(FVector4)
DECLARE_EXTERNAL_STRUCT(FQuat)
DECLARE_EXTERNAL_STRUCT(FRotator)
DECLARE_EXTERNAL_STRUCT(FTransform)
DECLARE_EXTERNAL_STRUCT(FPlane)
DECLARE_EXTERNAL_STRUCT(FBox)
DECLARE_EXTERNAL_STRUCT(FBox2D)
DECLARE_EXTERNAL_STRUCT(FIntPoint)
DECLARE_EXTERNAL_STRUCT(FColor)
DECLARE_EXTERNAL_STRUCT(FLinearColor)
DECLARE_EXTERNAL_STRUCT(FDateTime)
DECLARE_EXTERNAL_STRUCT(FTimespan)
DECLARE_EXTERNAL_STRUCT(FSoftObjectPath)
