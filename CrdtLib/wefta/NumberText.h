// Shortest round-trip decimal text of doubles, in the two layouts the engine writes.
#pragma once

#include <string>

namespace wefta::number_text
{
	// JSON number syntax for a finite, non-integral or out-of-range double: 0.5, 1.5e-7, 1e21.
	void append_json(std::string& out, double value);
	// Plain decimal notation without exponent: 1e21 gives 1000000000000000000000, -0.0 gives -0.
	void append_display(std::string& out, double value);
}
