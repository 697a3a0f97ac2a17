/*
 * Turns a double into its shortest round-trip digits and the place of the decimal point, then
 * picks a layout by comparing that place with the digit count. Both writers share the first step;
 * the JSON one switches to an exponent for very large and very small values, where the display one
 * pads with zeros.
 */
#include "CrdtLib/wefta/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace wefta::number_text
{
	namespace
	{
		// The shortest digits of |value| and the position of the decimal point relative to them:
		// value = 0.digits × 10^point.
		struct Digits
		{
			char text[32];
			int count = 0;
			int point = 0;
			bool negative = false;
		};

		Digits shortest_digits(double value)
		{
			// 1500.0 arrives as `1.5e+03`: digits 15 and exponent 3, so the point is 4, read as
			// 0.15 × 10^4. The value must be finite, since the letters of `inf` or `nan` would be
			// copied as digits.
			Digits d;
			char buffer[64];
			std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
			const char* p = buffer;
			const char* end = result.ptr;
			if (p < end && *p == '-')
			{
				d.negative = true;
				++p;
			}
			while (p < end && *p != 'e')
			{
				if (*p != '.')
				{
					d.text[d.count++] = *p;
				}
				++p;
			}
			int exponent = 0;
			if (p < end && *p == 'e')
			{
				++p;
				bool exponent_negative = false;
				if (p < end && (*p == '+' || *p == '-'))
				{
					exponent_negative = *p == '-';
					++p;
				}
				while (p < end)
				{
					exponent = exponent * 10 + (*p - '0');
					++p;
				}
				if (exponent_negative)
				{
					exponent = -exponent;
				}
			}
			d.point = exponent + 1;
			return d;
		}

		void append_zeros(std::string& out, int count)
		{
			if (count > 0)
			{
				out.append(static_cast<size_t>(count), '0');
			}
		}
	}

	void append_json(std::string& out, double value)
	{
		const Digits d = shortest_digits(value);
		if (d.negative)
		{
			out += '-';
		}
		const int n = d.count;
		const int kk = d.point;
		const int k = kk - n;
		if (k >= 0 && kk <= 16)
		{
			// 1500.0 has n 2 and kk 4, so two zeros follow the digits: `1500.0`.
			out.append(d.text, static_cast<size_t>(n));
			append_zeros(out, k);
			out += ".0";
		}
		else if (kk > 0 && kk <= 16)
		{
			out.append(d.text, static_cast<size_t>(kk));
			out += '.';
			out.append(d.text + kk, static_cast<size_t>(n - kk));
		}
		else if (kk > -5 && kk <= 0)
		{
			// 0.00012 has digits 12 and kk -3, so three zeros stand between the point and the
			// digits.
			out += "0.";
			append_zeros(out, -kk);
			out.append(d.text, static_cast<size_t>(n));
		}
		else
		{
			out += d.text[0];
			if (n > 1)
			{
				out += '.';
				out.append(d.text + 1, static_cast<size_t>(n - 1));
			}
			out += 'e';
			// One digit stands before the point here, not none, hence one less: 1e16 has kk 17 and
			// prints `1e16`.
			out += std::to_string(kk - 1);
		}
	}

	void append_display(std::string& out, double value)
	{
		if (std::isnan(value))
		{
			out += "NaN";
			return;
		}
		if (std::isinf(value))
		{
			out += value < 0 ? "-inf" : "inf";
			return;
		}
		const Digits d = shortest_digits(value);
		if (d.negative)
		{
			out += '-';
		}
		const int n = d.count;
		const int kk = d.point;
		if (kk >= n)
		{
			out.append(d.text, static_cast<size_t>(n));
			append_zeros(out, kk - n);
		}
		else if (kk > 0)
		{
			out.append(d.text, static_cast<size_t>(kk));
			out += '.';
			out.append(d.text + kk, static_cast<size_t>(n - kk));
		}
		else
		{
			out += "0.";
			append_zeros(out, -kk);
			out.append(d.text, static_cast<size_t>(n));
		}
	}
}
