/*
 * Pins down how a transform combines scale, rotation and translation, and how that form behaves
 * under inversion, composition and conversion to and from matrices. Many checks compare two routes
 * to the same point, such as a composed transform against its operands applied in turn, so they do
 * not depend on how the rotation is stored. The file-level points feed these round trips, while
 * hand-computed results fix the conventions themselves. Exact comparisons are kept for values that
 * are copied or multiplied directly; trigonometry and matrix work get a small tolerance.
 */
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/ScaleRotationTranslationMatrix.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// The origin exposes the translation by itself, and the larger mixed-sign points let errors in
	// rotation or scale grow big enough to notice.
	const FVector Points[] = {{0, 0, 0}, {1, 1, 1}, {-3, 2, 7}, {100, -50, 25}};
}

TEST(MathTransform, ScaleThenRotateThenTranslate)
{
	// (1, 1, 1) scaled by (2, 3, 4) is (2, 3, 4); yaw 90 turns it to (-3, 2, 4); the
	// translation moves it to (7, 2, 4).
	const FTransform Transform(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 3, 4));
	EXPECT_TRUE(VectorNear(Transform.TransformPosition(FVector(1, 1, 1)), FVector(7, 2, 4), 1e-14));
	EXPECT_TRUE(VectorNear(Transform.TransformVector(FVector(1, 1, 1)), FVector(-3, 2, 4), 1e-14));
	// Without the scale, yaw 90 turns (1, 1, 1) into (-1, 1, 1), and adding (10, 0, 0) gives (9,
	// 1, 1).
	EXPECT_TRUE(VectorNear(Transform.TransformPositionNoScale(FVector(1, 1, 1)), FVector(9, 1, 1), 1e-14));
	EXPECT_TRUE(VectorNear(Transform.TransformVectorNoScale(FVector(1, 0, 0)), FVector(0, 1, 0), 1e-14));
	// The scaled axis carries its scale component: X has length 2 and points along +Y after the
	// yaw. The unit axis below leaves the scale out.
	EXPECT_TRUE(VectorNear(Transform.GetScaledAxis(EAxis::X), FVector(0, 2, 0), 1e-14));
	EXPECT_TRUE(VectorNear(Transform.GetUnitAxis(EAxis::Y), FVector(-1, 0, 0), 1e-14));
	for (const FVector& Point : Points)
	{
		EXPECT_TRUE(VectorNear(Transform.InverseTransformPosition(Transform.TransformPosition(Point)), Point, 1e-12));
		EXPECT_TRUE(VectorNear(Transform.InverseTransformVector(Transform.TransformVector(Point)), Point, 1e-12));
		EXPECT_TRUE(VectorNear(FVector(Transform.ToMatrixWithScale().TransformPosition(Point)), Transform.TransformPosition(Point), 1e-12));
		// The inverse of the inverse matrix has to be the forward mapping again, which ties the
		// matrix inverse to TransformPosition.
		EXPECT_TRUE(VectorNear(Transform.ToInverseMatrixWithScale().InverseTransformPosition(Point), Transform.TransformPosition(Point), 1e-12));
	}
	EXPECT_TRUE(VectorNear(FTransform(FVector(5, 6, 7)).TransformPosition(FVector(1, 1, 1)), FVector(6, 7, 8), 0.0));
	// The text ends with the scale group, and each number has six decimals.
	EXPECT_EQ(FTransform().ToString(), "0.000000,0.000000,0.000000|0.000000,0.000000,0.000000|1.000000,1.000000,1.000000");
	EXPECT_TRUE(FTransform().Identical(FTransform::Identity));
}

TEST(MathTransform, InverseRules)
{
	struct FCase
	{
		const char* Name;
		FTransform Transform;
		FTransform ExpectedInverse;
	};
	const FQuat Yaw90 = FRotator(0, 90, 0).Quaternion();
	// In the case with one zero component the reciprocal scale is (0.5, 0, 0.25). The translation
	// (4, 6, 8) becomes (2, 0, 2) and is negated to (-2, 0, -2), so Y collapses to 0 instead of
	// dividing by zero.
	const FCase Cases[] = {
		// Every scale component within 1e-8 of zero: the identity.
		{"zero scale", FTransform(Yaw90, FVector(1, 2, 3), FVector(0, 0, 0)), FTransform()},
		{"tiny scale", FTransform(Yaw90, FVector(1, 2, 3), FVector(1e-9, -1e-9, 0)), FTransform()},
		// Reciprocal scale, a component at most 1e-8 inverting to 0.
		{"one zero component", FTransform(FQuat::Identity, FVector(4, 6, 8), FVector(2, 0, 4)), FTransform(FQuat::Identity, FVector(-2, 0, -2), FVector(0.5, 0, 0.25))},
		// Translation -(R^-1 (S^-1 t)): S^-1 t = (5, 0, 0), turned back by -90 about Z.
		{"non-uniform", FTransform(Yaw90, FVector(10, 0, 0), FVector(2, 1, 1)), FTransform(Yaw90.Inverse(), FVector(0, 5, 0), FVector(0.5, 1, 1))},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FTransform Inverse = Case.Transform.Inverse();
		// A plain reciprocal of a zero scale would give infinity, and infinity times zero gives
		// NaN; this check reports that separately from a wrong value.
		EXPECT_FALSE(Inverse.ContainsNaN());
		EXPECT_TRUE(Inverse.Equals(Case.ExpectedInverse, 1e-14)) << Inverse.ToString();
	}

	// With uniform scale the inverse undoes the transform exactly.
	const FTransform Uniform(FRotator(10, 20, 30), FVector(5, -6, 7), FVector(2.5, 2.5, 2.5));
	// Uniform scale matters here, because scale and rotation then commute. With the non-uniform
	// case above, (1, 0, 0) maps to (10, 2, 0), and the stored inverse takes that to (2, 0, 0)
	// rather than back to the start.
	for (const FVector& Point : Points)
	{
		EXPECT_TRUE(VectorNear(Uniform.Inverse().TransformPosition(Uniform.TransformPosition(Point)), Point, 1e-12));
	}
	EXPECT_TRUE((Uniform * Uniform.Inverse()).Equals(FTransform(), 1e-12));

	// A zero scale never produces NaN on the way in or out.
	const FTransform Flat(Yaw90, FVector(1, 2, 3), FVector(1, 0, 1));
	// Scaling (4, 5, 6) by (1, 0, 1) gives (4, 0, 6), the yaw turns it to (0, 4, 6), and the
	// translation makes it (1, 6, 9).
	EXPECT_TRUE(VectorNear(Flat.TransformPosition(FVector(4, 5, 6)), FVector(1, 6, 9), 1e-14));
	// The flattened Y cannot be recovered, so the inverse returns 0 where the input had 5.
	EXPECT_TRUE(VectorNear(Flat.InverseTransformPosition(FVector(1, 6, 9)), FVector(4, 0, 6), 1e-14));
	EXPECT_FALSE(FTransform(Yaw90, FVector(1, 2, 3), FVector::ZeroVector).InverseTransformPosition(FVector(7, 7, 7)).ContainsNaN());
}

TEST(MathTransform, UnnormalisedRotationsAreUsedAsStored)
{
	// The plan view's literal quaternion: the negated form of pitch -90, not exactly unit.
	const FQuat Plan(0, -0.7071, 0, -0.7071);
	// The squared length of the quaternion is 2 * 0.7071^2 = 0.99998082, so results are off by
	// roughly 2e-5 and the 1e-4 tolerances below absorb that.
	const FTransform Transform(Plan, FVector::ZeroVector, FVector(1, 1, 1));
	const FVector Forward = Transform.TransformVector(FVector(1, 0, 0));
	const FVector Up = Transform.TransformVector(FVector(0, 0, 1));
	EXPECT_FALSE(Forward.ContainsNaN());
	// Looks along -Z with +X as the camera's up and +Y as its right.
	EXPECT_TRUE(VectorNear(Forward, FVector(0, 0, -1), 1e-4));
	EXPECT_TRUE(VectorNear(Up, FVector(1, 0, 0), 1e-4));
	EXPECT_TRUE(VectorNear(Transform.TransformVector(FVector(0, 1, 0)), FVector(0, 1, 0), 1e-4));
	// Its rotator is near pitch -90; the shortfall in length shows as a fraction of a degree.
	EXPECT_TRUE(RotatorNear(Transform.Rotator(), FRotator(-90, 0, 0), 0.5));
	// The two quaternions have opposite signs, so this holds because the comparison accepts q and
	// -q as the same rotation.
	EXPECT_TRUE(Plan.Equals(FRotator(-90, 0, 0).Quaternion(), 1e-4));
	EXPECT_FALSE(Transform.Inverse().ContainsNaN());
	EXPECT_FALSE((Transform * Transform).ContainsNaN());
}

TEST(MathTransform, CompositionAppliesTheLeftOperandFirst)
{
	// Both scales are uniform, so the product can be written exactly as one scale, rotation and
	// translation. Non-uniform scale followed by another rotated scale could introduce shear,
	// which this form cannot hold.
	const FTransform A(FRotator(10, 20, 30), FVector(1, 2, 3), FVector(2, 2, 2));
	const FTransform B(FRotator(-40, 70, 5), FVector(-5, 6, 0), FVector(0.5, 0.5, 0.5));
	const FTransform AB = A * B;
	for (const FVector& Point : Points)
	{
		EXPECT_TRUE(VectorNear(AB.TransformPosition(Point), B.TransformPosition(A.TransformPosition(Point)), 1e-12));
	}
	// Matrices multiply in the same left-to-right order as transforms, so the operands must not be
	// swapped when moving between the two.
	EXPECT_TRUE(MatrixNear(AB.ToMatrixWithScale(), A.ToMatrixWithScale() * B.ToMatrixWithScale(), 1e-12));
	// The relative transform is AB with B undone on the right, which leaves A.
	EXPECT_TRUE(AB.GetRelativeTransform(B).Equals(A, 1e-12));
	FTransform Accumulated = A;
	Accumulated *= B;
	// Zero tolerance demands that the compound operator gives the very same numbers as the binary
	// one.
	EXPECT_TRUE(Accumulated.Equals(AB, 0.0));
}

TEST(MathTransform, NegativeScaleSurvivesComposition)
{
	struct FCase
	{
		const char* Name;
		FTransform A;
		FTransform B;
	};
	// In these cases the scale components of an operand differ in sign but not in magnitude, so
	// composition stays free of shear.
	const FCase Cases[] = {
		{"mirrored first", FTransform(FRotator(0, 30, 0), FVector(1, 2, 3), FVector(-1, 1, 1)), FTransform(FRotator(20, 0, 0), FVector(4, 5, 6), FVector(1, 1, 1))},
		{"mirrored second", FTransform(FRotator(5, 10, 15), FVector(0, 1, 0), FVector(2, 2, 2)), FTransform(FRotator(0, -60, 0), FVector(3, 0, 0), FVector(1, -1, 1))},
		{"both mirrored", FTransform(FRotator(0, 45, 0), FVector(1, 0, 0), FVector(-1, 1, 1)), FTransform(FRotator(0, 0, 90), FVector(0, 0, 1), FVector(-3, -3, -3))},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FTransform AB = Case.A * Case.B;
		// Signs multiply per component: (-1, 1, 1) times (-3, -3, -3) is (3, -3, -3). A route
		// through a matrix could not tell which axes were negative.
		EXPECT_TRUE(VectorNear(AB.GetScale3D(), Case.A.GetScale3D() * Case.B.GetScale3D(), 0.0));
		for (const FVector& Point : Points)
		{
			EXPECT_TRUE(VectorNear(AB.TransformPosition(Point), Case.B.TransformPosition(Case.A.TransformPosition(Point)), 1e-12));
		}
		// A reflection can be split between scale signs and rotation in more than one way, so the
		// result is compared through a mapped point and not member by member.
		EXPECT_TRUE(VectorNear(AB.GetRelativeTransform(Case.B).TransformPosition(FVector(1, 2, 3)), Case.A.TransformPosition(FVector(1, 2, 3)), 1e-12));
	}
}

TEST(MathTransform, MatrixDecomposition)
{
	const FVector Scales[] = {{2, 3, 4}, {-2, 3, 4}, {2, -3, 4}, {1, 1, 1}};
	// The rebuilt matrix is compared instead of the scale, since the decomposition may move a
	// sign. For (2, -3, 4) the determinant is -24, so the negative component comes back on X and
	// the rotation changes to match.
	for (const FVector& Scale : Scales)
	{
		SCOPED_TRACE(Scale.ToString());
		const FMatrix M = FScaleRotationTranslationMatrix(Scale, FRotator(10, 20, 30), FVector(5, 6, 7));
		const FTransform Transform(M);
		EXPECT_TRUE(MatrixNear(Transform.ToMatrixWithScale(), M, 1e-12));
		EXPECT_TRUE(Transform.IsRotationNormalized());
		EXPECT_EQ(Transform.GetTranslation(), FVector(5, 6, 7));
		// A mirroring matrix puts the reflection on X.
		EXPECT_EQ(Transform.GetScale3D().X < 0.0, M.Determinant() < 0.0);
	}
	// The rows are the turned X, Y and Z axes followed by the translation: yaw 90 sends X to (0,
	// 1, 0) and Y to (-1, 0, 0).
	EXPECT_TRUE(MatrixNear(FTransform(FRotator(0, 90, 0), FVector(1, 2, 3)).ToMatrixNoScale(), FMatrix(FVector(0, 1, 0), FVector(-1, 0, 0), FVector(0, 0, 1), FVector(1, 2, 3)), 1e-15));
}

TEST(MathTransform, EqualityTreatsOppositeQuaternionsAsEqual)
{
	const FQuat Rotation = FRotator(10, 20, 30).Quaternion();
	const FTransform A(Rotation, FVector(1, 2, 3), FVector(1, 2, 1));
	// A quaternion enters a rotation twice, so negating all four components leaves the rotation
	// unchanged. Identical, at the end of this test, compares the stored values and therefore
	// rejects the same pair.
	EXPECT_TRUE(A.Equals(FTransform(-Rotation, FVector(1, 2, 3), FVector(1, 2, 1))));
	EXPECT_TRUE(A.Equals(FTransform(Rotation, FVector(1.00009, 2, 3), FVector(1, 2, 1))));
	// With the default tolerance an offset of 0.00009 passes and 0.0002 does not. The scale is
	// held to the tolerance as well, so 1.001 against 1 fails below.
	EXPECT_FALSE(A.Equals(FTransform(Rotation, FVector(1.0002, 2, 3), FVector(1, 2, 1))));
	EXPECT_FALSE(A.Equals(FTransform(Rotation, FVector(1, 2, 3), FVector(1, 2, 1.001))));
	EXPECT_TRUE(A.EqualsNoScale(FTransform(Rotation, FVector(1, 2, 3), FVector(9, 9, 9))));
	EXPECT_FALSE(A.Identical(FTransform(-Rotation, FVector(1, 2, 3), FVector(1, 2, 1))));
}
