// Printing of the math types in test failure messages, and tolerance checks that name the case.
#pragma once

#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/Math/Vector4.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads have to sit in the
// same namespace as the math types. Without them a failed EXPECT_EQ would fall back to dumping the
// raw bytes of both operands. The template forms serve float and double vectors alike.
template<typename T> void PrintTo(const TVector<T>& V, std::ostream* Os) { *Os << V.ToString(); }
template<typename T> void PrintTo(const TVector2<T>& V, std::ostream* Os) { *Os << V.ToString(); }
template<typename T> void PrintTo(const TVector4<T>& V, std::ostream* Os) { *Os << V.ToString(); }
inline void PrintTo(const FQuat& Q, std::ostream* Os) { *Os << Q.ToString(); }
inline void PrintTo(const FRotator& R, std::ostream* Os) { *Os << R.ToString(); }
inline void PrintTo(const FPlane& P, std::ostream* Os) { *Os << P.ToString(); }
inline void PrintTo(const FMatrix& M, std::ostream* Os) { *Os << M.ToString(); }
inline void PrintTo(const FTransform& T, std::ostream* Os) { *Os << T.ToString(); }
inline void PrintTo(const FBox& B, std::ostream* Os) { *Os << B.ToString(); }
inline void PrintTo(const FBox2D& B, std::ostream* Os) { *Os << B.ToString(); }
inline void PrintTo(const FColor& C, std::ostream* Os) { *Os << C.ToString(); }
inline void PrintTo(const FLinearColor& C, std::ostream* Os) { *Os << C.ToString(); }

// Full-precision text of a vector, for messages where %3.3f hides the difference.
inline std::string Exact(const FVector& V)
{
	// One double in %.17g takes at most 24 characters, for example -1.7976931348623157e+308, so
	// three of them with separators, parentheses and terminator need 79 bytes.
	char Buffer[128];
	// Seventeen significant digits are enough to tell any two different doubles apart, so two
	// unequal vectors cannot print alike.
	std::snprintf(Buffer, sizeof(Buffer), "(%.17g, %.17g, %.17g)", V.X, V.Y, V.Z);
	return Buffer;
}

inline ::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, double Tolerance)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "got " << Exact(Actual) << ", expected " << Exact(Expected) << " within " << Tolerance;
}

inline ::testing::AssertionResult RotatorNear(const FRotator& Actual, const FRotator& Expected, double Tolerance)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "got " << Actual.ToString() << ", expected " << Expected.ToString() << " within " << Tolerance;
}

// The message goes through ToString, so a mismatch finer than the digits printed there may look
// like two equal matrices.
inline ::testing::AssertionResult MatrixNear(const FMatrix& Actual, const FMatrix& Expected, double Tolerance)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "got " << Actual.ToString() << ", expected " << Expected.ToString() << " within " << Tolerance;
}
