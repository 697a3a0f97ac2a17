// Setting a linked program's uniforms by name: matrices, rectangles, colours and words.
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Render/GLApi.h"

namespace ShaderParameters
{
	// Row-vector matrices go in row by row, which GLSL reads as the transpose: the shaders
	// multiply column vectors from the left.
	inline void SetMatrix(GLuint Program, const char* Name, const FMatrix& Matrix)
	{
		float Values[16];
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Column = 0; Column < 4; ++Column)
			{
				Values[Row * 4 + Column] = static_cast<float>(Matrix.M[Row][Column]);
			}
		}
		glProgramUniformMatrix4fv(Program, glGetUniformLocation(Program, Name), 1, GL_FALSE, Values);
	}

	// (Min.X, Min.Y, Max.X, Max.Y) as an ivec4.
	inline void SetRect(GLuint Program, const char* Name, const FIntRect& Rect)
	{
		glProgramUniform4i(Program, glGetUniformLocation(Program, Name), Rect.Min.X, Rect.Min.Y, Rect.Max.X, Rect.Max.Y);
	}

	inline void SetColor(GLuint Program, const char* Name, const FLinearColor& Color)
	{
		glProgramUniform4f(Program, glGetUniformLocation(Program, Name), Color.R, Color.G, Color.B, Color.A);
	}

	inline void SetUint(GLuint Program, const char* Name, uint32 Value)
	{
		glProgramUniform1ui(Program, glGetUniformLocation(Program, Name), Value);
	}
} // namespace ShaderParameters
