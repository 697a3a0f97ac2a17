/*
 * Checks 4x4 matrices and the builders for translation, rotation, scale, axis bases and
 * projections. Vectors are rows multiplied from the left, so products read in order of
 * application, and the expected values depend on that. Exact comparison is used where the
 * arithmetic allows it, and tolerances where trigonometry or inversion adds rounding. Random cases
 * use fixed seeds and check identities, such as a matrix times its inverse, instead of stored
 * results.
 */
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Core/Math/ProjectionMatrices.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/QuatRotationMatrix.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Core/Math/ScaleMatrix.h"
#include "Platform/Core/Math/ScaleRotationTranslationMatrix.h"
#include "Platform/Core/Math/TranslationMatrix.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
	// Takes the generator by reference so that successive calls continue one sequence and yield
	// different matrices. A copy would make M and Other equal in the determinant test.
	FMatrix RandomMatrix(std::mt19937& Random)
	{
		std::uniform_real_distribution<double> Element(-10.0, 10.0);
		FMatrix M;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				M.M[Row][Col] = Element(Random);
			}
		}
		return M;
	}
}

TEST(MathMatrix, RowVectorConventionAndCompositionOrder)
{
	// v' = v * M: a translation row moves points, not directions.
	const FMatrix Move = FTranslationMatrix(FVector(10, 20, 30));
	// A position is taken with W = 1 and picks up the translation row, a direction with W = 0 and
	// does not.
	EXPECT_EQ(FVector(Move.TransformPosition(FVector(1, 2, 3))), FVector(11, 22, 33));
	EXPECT_EQ(FVector(Move.TransformVector(FVector(1, 2, 3))), FVector(1, 2, 3));
	EXPECT_EQ(Move.GetOrigin(), FVector(10, 20, 30));

	// A * B applies A first: translate by +X, then yaw 90 carries (1, 0, 0) to (0, 2, 0).
	const FMatrix Yaw = FRotationMatrix(FRotator(0, 90, 0));
	const FMatrix TranslateThenTurn = FTranslationMatrix(FVector(1, 0, 0)) * Yaw;
	EXPECT_TRUE(VectorNear(FVector(TranslateThenTurn.TransformPosition(FVector(1, 0, 0))), FVector(0, 2, 0), 1e-15));
	// In the other order (1, 0, 0) turns to (0, 1, 0) first and is then moved to (1, 1, 0).
	const FMatrix TurnThenTranslate = Yaw * FTranslationMatrix(FVector(1, 0, 0));
	EXPECT_TRUE(VectorNear(FVector(TurnThenTranslate.TransformPosition(FVector(1, 0, 0))), FVector(1, 1, 0), 1e-15));

	// Rows are the images of the axes.
	EXPECT_TRUE(VectorNear(Yaw.GetScaledAxis(EAxis::X), FVector(0, 1, 0), 1e-15));
	// A column collects one component from each row: the X, Y and Z images are (0, 1, 0), (-1, 0,
	// 0) and (0, 0, 1), so column 0 is (0, -1, 0). Mixing up rows and columns would flip the sign.
	EXPECT_TRUE(VectorNear(Yaw.GetColumn(0), FVector(0, -1, 0), 1e-15));
	EXPECT_EQ(FVector(FScaleMatrix(FVector(2, 3, 4)).TransformPosition(FVector(1, 1, 1))), FVector(2, 3, 4));

	// The view-projection product: translation by minus the origin, then the view rotation,
	// then the projection.
	const FVector Origin(100, 0, 50);
	const FMatrix ViewProjection = FTranslationMatrix(-Origin) * FMatrix::Identity * FScaleMatrix(2.0);
	EXPECT_EQ(FVector(ViewProjection.TransformPosition(FVector(101, 1, 51))), FVector(2, 2, 2));

	// The fourth element of each row feeds W: 2 * 1 + 3 * 0 + 4 * 0 + 1 * 1 = 3, while X, Y and Z
	// pass through.
	const FVector4 Homogeneous = FMatrix(FPlane(1, 0, 0, 1), FPlane(0, 1, 0, 0), FPlane(0, 0, 1, 0), FPlane(0, 0, 0, 1)).TransformFVector4(FVector4(2, 3, 4, 1));
	EXPECT_EQ(Homogeneous, FVector4(2, 3, 4, 3));
	EXPECT_EQ(FMatrix(), FMatrix::Identity);
}

TEST(MathMatrix, DeterminantAndInverse)
{
	EXPECT_EQ(FMatrix::Identity.Determinant(), 1.0);
	EXPECT_EQ(FScaleMatrix(FVector(2, 3, 4)).Determinant(), 24.0);
	// One mirrored axis makes the determinant negative, which is how handedness shows up.
	EXPECT_EQ(FScaleMatrix(FVector(-1, 1, 1)).RotDeterminant(), -1.0);
	EXPECT_NEAR(FRotationMatrix(FRotator(30, 40, 50)).Determinant(), 1.0, 1e-15);
	// A matrix with two equal rows is singular.
	const FMatrix Singular(FPlane(1, 2, 3, 4), FPlane(1, 2, 3, 4), FPlane(0, 0, 1, 0), FPlane(0, 0, 0, 1));
	EXPECT_EQ(Singular.Determinant(), 0.0);
	// A singular matrix yields the identity instead of infinities, so a caller cannot recognise
	// the failure from the result alone.
	EXPECT_EQ(Singular.Inverse(), FMatrix::Identity);
	EXPECT_EQ(FScaleMatrix(0.0).Inverse(), FMatrix::Identity);

	std::mt19937 Random(3);
	for (int32 Index = 0; Index < 100; ++Index)
	{
		const FMatrix M = RandomMatrix(Random);
		const FMatrix Inverse = M.Inverse();
		SCOPED_TRACE(M.ToString());
		// Both orders are checked. The tolerance is loose because inverting a nearly singular
		// random matrix magnifies rounding.
		EXPECT_TRUE(MatrixNear(M * Inverse, FMatrix::Identity, 1e-8));
		EXPECT_TRUE(MatrixNear(Inverse * M, FMatrix::Identity, 1e-8));
		// The determinant is multiplicative and unchanged by transposing.
		const FMatrix Other = RandomMatrix(Random);
		// The tolerance is mainly relative, since determinants with elements up to 10 can run into
		// the thousands. The small absolute part covers values near zero.
		EXPECT_NEAR((M * Other).Determinant(), M.Determinant() * Other.Determinant(), 1e-7 * FMath::Abs(M.Determinant() * Other.Determinant()) + 1e-9);
		EXPECT_NEAR(M.GetTransposed().Determinant(), M.Determinant(), 1e-9 * FMath::Abs(M.Determinant()) + 1e-9);
	}

	// The scale is uneven and has one negative axis, so an inverse that merely transposed the
	// rotation would fail here.
	const FMatrix Affine = FScaleRotationTranslationMatrix(FVector(2, -3, 0.5), FRotator(10, 20, 30), FVector(5, 6, 7));
	const FVector Point(1, 2, 3);
	EXPECT_TRUE(VectorNear(Affine.InverseTransformPosition(FVector(Affine.TransformPosition(Point))), Point, 1e-12));
	EXPECT_TRUE(VectorNear(Affine.InverseTransformVector(FVector(Affine.TransformVector(Point))), Point, 1e-12));
}

TEST(MathMatrix, ScaleAxesAndAdjoint)
{
	// Not const, because ExtractScaling strips the scale from the matrix itself. The read-only
	// queries must therefore come before it.
	FMatrix M = FScaleRotationTranslationMatrix(FVector(2, 3, 4), FRotator(10, 20, 30), FVector(5, 6, 7));
	EXPECT_TRUE(VectorNear(M.GetScaleVector(), FVector(2, 3, 4), 1e-14));
	EXPECT_NEAR(M.GetMaximumAxisScale(), 4.0, 1e-14);
	EXPECT_TRUE(MatrixNear(M.GetMatrixWithoutScale(), FRotationTranslationMatrix(FRotator(10, 20, 30), FVector(5, 6, 7)), 1e-14));
	const FVector Extracted = M.ExtractScaling();
	EXPECT_TRUE(VectorNear(Extracted, FVector(2, 3, 4), 1e-14));
	EXPECT_TRUE(MatrixNear(M, FRotationTranslationMatrix(FRotator(10, 20, 30), FVector(5, 6, 7)), 1e-14));
	// A collapsed axis reports scale 0 and leaves the others intact.
	EXPECT_TRUE(VectorNear(FScaleMatrix(FVector(0, 2, 0)).GetScaleVector(), FVector(0, 2, 0), 0.0));

	// The transposed adjoint is det(M) times the inverse transposed (upper 3x3).
	const FMatrix A = FScaleRotationTranslationMatrix(FVector(2, -3, 0.5), FRotator(10, 20, 30), FVector::ZeroVector);
	// The determinant is 2 * -3 * 0.5 = -3. Its negative sign has to appear in the adjoint, which
	// a version using the absolute value would miss.
	const FMatrix Expected = A.Inverse().GetTransposed() * A.RotDeterminant();
	const FMatrix Adjoint = A.TransposeAdjoint();
	// Only the three axis rows are compared, because the identity covers just the upper 3x3 part.
	for (const EAxis::Type Axis : {EAxis::X, EAxis::Y, EAxis::Z})
	{
		EXPECT_TRUE(VectorNear(Adjoint.GetScaledAxis(Axis), Expected.GetScaledAxis(Axis), 1e-12));
	}
	EXPECT_EQ(FMatrix::Identity.ConcatTranslation(FVector(1, 2, 3)).GetOrigin(), FVector(1, 2, 3));
	EXPECT_FALSE(FMatrix::Identity.ContainsNaN());
}

TEST(MathMatrix, BasesFromAxes)
{
	// Kept is the axis that takes the direction of the first input exactly. Near is the axis that
	// is only bent towards the second input as far as staying perpendicular allows.
	struct FCase
	{
		const char* Name;
		FMatrix (*Make)(const FVector&, const FVector&);
		EAxis::Type Kept;
		EAxis::Type Near;
	};
	const FCase Makers[] = {
		{"XY", &FRotationMatrix::MakeFromXY, EAxis::X, EAxis::Y},
		{"XZ", &FRotationMatrix::MakeFromXZ, EAxis::X, EAxis::Z},
		{"YX", &FRotationMatrix::MakeFromYX, EAxis::Y, EAxis::X},
		{"YZ", &FRotationMatrix::MakeFromYZ, EAxis::Y, EAxis::Z},
		{"ZX", &FRotationMatrix::MakeFromZX, EAxis::Z, EAxis::X},
		{"ZY", &FRotationMatrix::MakeFromZY, EAxis::Z, EAxis::Y},
	};
	// The pairs are a general one, a perpendicular one, a parallel one, an opposite one and
	// another general one. Lengths differ from 1 on purpose, as the basis must be normalised
	// regardless.
	const FVector Inputs[][2] = {
		{{1, 2, 3}, {-2, 1, 0.5}},
		{{0, 0, 5}, {1, 1, 0}},
		{{0, 1, 0}, {0, 3, 0}},
		{{0, 0, 1}, {0, 0, -2}},
		{{3, -1, 0.2}, {0.1, 0.1, 4}},
	};
	for (const FCase& Maker : Makers)
	{
		for (const auto& Input : Inputs)
		{
			SCOPED_TRACE(std::string(Maker.Name) + " " + Input[0].ToString() + " / " + Input[1].ToString());
			const FMatrix Basis = Maker.Make(Input[0], Input[1]);
			const FVector X = Basis.GetScaledAxis(EAxis::X);
			const FVector Y = Basis.GetScaledAxis(EAxis::Y);
			const FVector Z = Basis.GetScaledAxis(EAxis::Z);
			// Orthonormal and right-handed in coordinates (X x Y = Z).
			EXPECT_NEAR(X.SizeSquared(), 1.0, 1e-14);
			// Z needs no length check of its own: with X and Y unit length and perpendicular, X ^
			// Y is a unit vector, and Z is compared with it below.
			EXPECT_NEAR(Y.SizeSquared(), 1.0, 1e-14);
			EXPECT_NEAR(X | Y, 0.0, 1e-14);
			EXPECT_TRUE(VectorNear(X ^ Y, Z, 1e-14));
			EXPECT_TRUE(VectorNear(Basis.GetScaledAxis(Maker.Kept), Input[0].GetSafeNormal(), 1e-14));
			// The second axis lies in the plane of the two inputs, on the side of the second.
			const FVector Second = Basis.GetScaledAxis(Maker.Near);
			// Parallel or opposite inputs span no plane, so their cross product is zero and the
			// second axis is a free choice. Those pairs only have to give an orthonormal basis
			// with the kept axis right.
			if (!FVector::Parallel(Input[0].GetSafeNormal(), Input[1].GetSafeNormal(), 1.0 - 1e-8))
			{
				EXPECT_GT(Second | Input[1], 0.0);
				EXPECT_NEAR(Second | (Input[0] ^ Input[1]).GetSafeNormal(), 0.0, 1e-14);
			}
		}
	}

	// MakeFromZX with parallel axes takes +Z as helper, or +X when Z is nearly vertical.
	EXPECT_TRUE(VectorNear(FRotationMatrix::MakeFromZX(FVector(0, 0, 1), FVector(0, 0, 3)).GetScaledAxis(EAxis::X), FVector(1, 0, 0), 1e-15));
	// Here Z is horizontal, so the +Z helper is already perpendicular to it and becomes X
	// unchanged.
	EXPECT_TRUE(VectorNear(FRotationMatrix::MakeFromZX(FVector(1, 0, 0), FVector(-1, 0, 0)).GetScaledAxis(EAxis::X), FVector(0, 0, 1), 1e-15));
	// Single-axis bases.
	EXPECT_TRUE(VectorNear(FRotationMatrix::MakeFromX(FVector(0, 2, 0)).GetScaledAxis(EAxis::Z), FVector(0, 0, 1), 1e-15));
	// With X straight up the result has Y = (0, -1, 0), and X ^ Y then gives Z = (1, 0, 0).
	EXPECT_TRUE(VectorNear(FRotationMatrix::MakeFromX(FVector(0, 0, 2)).GetScaledAxis(EAxis::Y), FVector(0, -1, 0), 1e-15));
	EXPECT_TRUE(VectorNear(FRotationMatrix::MakeFromY(FVector(1, 0, 0)).GetScaledAxis(EAxis::Z), FVector(0, 0, 1), 1e-15));
	// An input already on its own axis must leave the other two axes in place as well, which the
	// full matrix comparison covers.
	EXPECT_TRUE(MatrixNear(FRotationMatrix::MakeFromZ(FVector(0, 0, 1)), FMatrix::Identity, 1e-15));
	EXPECT_TRUE(MatrixNear(FRotationMatrix::MakeFromX(FVector(1, 0, 0)), FMatrix::Identity, 1e-15));
}

TEST(MathMatrix, QuaternionAndRotatorOfMatrices)
{
	std::mt19937 Random(11);
	std::uniform_real_distribution<double> Component(-1.0, 1.0);
	for (int32 Index = 0; Index < 200; ++Index)
	{
		const FQuat Quat = FQuat(Component(Random), Component(Random), Component(Random), Component(Random)).GetNormalized();
		const FMatrix M = FQuatRotationMatrix(Quat);
		// Equals accepts q and -q as the same rotation, which matters because a matrix cannot tell
		// which of the two it was built from.
		EXPECT_TRUE(FQuat(M).Equals(Quat, 1e-12)) << Quat.ToString();
		// Scaled axes do not change the rotation.
		EXPECT_TRUE(FQuat(FScaleMatrix(FVector(2, 0.5, 7)) * M).Equals(Quat, 1e-12)) << Quat.ToString();
		// The path through three angles adds trigonometric rounding, hence the wider tolerance.
		EXPECT_TRUE(FQuat(M.Rotator()).Equals(Quat, 1e-9)) << Quat.ToString();
	}
	// A zero-length axis leaves no usable rotation, and the identity is returned.
	EXPECT_EQ(FQuat(FScaleMatrix(FVector(1, 0, 1))), FQuat::Identity);
}

TEST(MathMatrix, PlanesFollowTheMatrix)
{
	// Points on a plane stay on the transformed plane, the normal stays unit length and keeps
	// its side; mirroring matrices included.
	const FMatrix Matrices[] = {
		FScaleRotationTranslationMatrix(FVector(1, 1, 1), FRotator(10, 20, 30), FVector(5, 6, 7)),
		FScaleRotationTranslationMatrix(FVector(2, 0.5, 3), FRotator(-40, 70, 5), FVector(-5, 1, 2)),
		FScaleRotationTranslationMatrix(FVector(-1, 1, 1), FRotator(0, 30, 0), FVector(1, 2, 3)),
		FScaleRotationTranslationMatrix(FVector(-2, -3, 0.5), FRotator(15, -25, 35), FVector(0, 0, 9)),
	};
	const FPlane Plane(FVector(1, 2, 3), FVector(1, 1, 1).GetSafeNormal());
	// The offsets (1, -1, 0) and (1, 1, -2) are perpendicular to the normal direction (1, 1, 1),
	// so the points stay on the plane.
	const FVector OnPlane[] = {{1, 2, 3}, FVector(1, 2, 3) + FVector(1, -1, 0) * 5.0, FVector(1, 2, 3) + FVector(1, 1, -2) * -3.0};
	const FVector InFront = FVector(1, 2, 3) + Plane.GetNormal() * 4.0;
	for (const FMatrix& M : Matrices)
	{
		SCOPED_TRACE(M.ToString());
		const FPlane Moved = Plane.TransformBy(M);
		// Under uneven scale a normal does not transform like a direction and changes length, so
		// it has to be corrected and normalised again.
		EXPECT_NEAR(Moved.GetNormal().Size(), 1.0, 1e-14);
		for (const FVector& Point : OnPlane)
		{
			EXPECT_NEAR(Moved.PlaneDot(FVector(M.TransformPosition(Point))), 0.0, 1e-12);
		}
		// A flipped normal would still give distance 0 for the points on the plane. Only a point
		// in front exposes it, above all with the matrix that mirrors X alone.
		EXPECT_GT(Moved.PlaneDot(FVector(M.TransformPosition(InFront))), 0.0);
	}
}

TEST(MathMatrix, ProjectionMatrices)
{
	// View space X right, Y up, Z forward; reversed Z puts the near plane at depth 1.
	const double HalfFOV = UE_DOUBLE_PI / 4.0;
	const FReversedZPerspectiveMatrix Infinite(HalfFOV, 1600.0, 900.0, 10.0);
	const FVector4 NearPoint = Infinite.TransformFVector4(FVector4(0, 0, 10, 1));
	// Depth is what remains after dividing by W, so Z alone is not compared.
	EXPECT_DOUBLE_EQ(NearPoint.Z / NearPoint.W, 1.0);
	const FVector4 FarPoint = Infinite.TransformFVector4(FVector4(0, 0, 1e9, 1));
	// Without a far plane depth falls off as near / distance, here 10 / 1e9 = 1e-8, and approaches
	// 0 without a cut-off.
	EXPECT_LT(FarPoint.Z / FarPoint.W, 1e-7);
	EXPECT_LT(Infinite.M[3][3], 1.0);
	// Depth before the divide is independent of the position, so column 2 is zero in its first
	// three rows.
	EXPECT_EQ(Infinite.GetColumn(2), FVector::ZeroVector);
	// The edge of the horizontal field of view maps to x = w.
	const FVector4 Edge = Infinite.TransformFVector4(FVector4(100, 0, 100, 1));
	EXPECT_NEAR(Edge.X / Edge.W, 1.0, 1e-15);
	// The half angle of 45 degrees spans the width, so at distance 100 the top edge lies at 100 *
	// 900 / 1600 = 56.25.
	const FVector4 Top = Infinite.TransformFVector4(FVector4(0, 100.0 * 900.0 / 1600.0, 100, 1));
	EXPECT_NEAR(Top.Y / Top.W, 1.0, 1e-15);

	const FReversedZPerspectiveMatrix Finite(HalfFOV, 1.0, 1.0, 10.0, 1000.0);
	const FVector4 FarPlane = Finite.TransformFVector4(FVector4(0, 0, 1000, 1));
	EXPECT_NEAR(FarPlane.Z / FarPlane.W, 0.0, 1e-15);
	// The non-reversed matrix runs the other way, with depth 0 at the near plane.
	const FPerspectiveMatrix Forward(HalfFOV, 1.0, 1.0, 10.0, 1000.0);
	const FVector4 ForwardNear = Forward.TransformFVector4(FVector4(0, 0, 10, 1));
	EXPECT_NEAR(ForwardNear.Z / ForwardNear.W, 0.0, 1e-15);

	const FReversedZOrthoMatrix Ortho(512.0, 288.0, 1.0 / 1000.0, 0.0);
	// An orthographic matrix keeps W at 1, whereas the perspective one above has less than 1 in
	// this element.
	EXPECT_EQ(Ortho.M[3][3], 1.0);
	const FVector4 OrthoCorner = Ortho.TransformFVector4(FVector4(512, -288, 0, 1));
	EXPECT_TRUE(OrthoCorner.Equals(FVector4(1, -1, 1, 1), 1e-15));
	// A zero width or height falls back to a scale of 1 instead of dividing by zero.
	EXPECT_EQ(FOrthoMatrix(0.0, 0.0, 1.0, 0.0).M[0][0], 1.0);
}
