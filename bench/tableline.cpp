/*
 * Turns the repeated figures of two sides, times or memory sizes, into one row of a comparison
 * table. The medians taken by quantile give the ratio and the verdict, while the noise comes from
 * the repetitions paired by index. Both row printers start from the same formatted cells and
 * differ in their separators and in the extra columns of the tab-separated form.
 */
#include "tableline.h"

#include <algorithm>
#include <cmath>

namespace tableline {

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    // Sorts the by-value copy, so the caller's vector keeps the order that noise() pairs by.
    std::sort(values.begin(), values.end());
    // For 1, 2, 3, 4 and q = 0.25 the position is 0.75, giving 1.75.
    const double at = q * double(values.size() - 1);
    const auto below = std::size_t(std::floor(at));
    // Keeps the upper index in range when q is 1 or there is a single value.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double Line::ratio() const
{
    const double floor = baselineMedian();
    return floor > 0 ? tallyhandMedian() / floor : 0;
}

double Line::noise() const
{
    std::vector<double> ratios;
    // Unpaired repetitions at the end of the longer side are left out.
    for (std::size_t index = 0; index < tallyhand.size() && index < baseline.size(); ++index)
        if (baseline[index] > 0)
            ratios.push_back(tallyhand[index] / baseline[index]);
    // Ratios 1.0, 1.1 and 1.2 have quartiles 1.05 and 1.15, so the noise is 0.1 / 1.1, shown as
    // 9%.
    const double middle = quantile(ratios, 0.5);
    return middle > 0 ? (quantile(ratios, 0.75) - quantile(ratios, 0.25)) / middle : 0;
}

std::string Line::met() const
{
    if (target <= 0)
        return "–";
    // Compares the unrounded ratio: 1.104 prints as 1.10x yet misses a target of 1.1.
    return ratio() <= target ? "yes" : "no";
}

std::string shown(double value, Unit unit)
{
    char text[32];
    if (unit == Unit::Kilobytes)
        std::snprintf(text, sizeof text, "%.1f MB", value / 1024.0);
    else if (value >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f µs", value * 1e6);
    return text;
}

namespace {

std::string printed(const char *format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The seven columns as the table shows them.
std::vector<std::string> cells(const Line &line)
{
    return {line.figure,
            shown(line.tallyhandMedian(), line.unit),
            shown(line.baselineMedian(), line.unit),
            printed("%.2fx", line.ratio()),
            line.target > 0 ? printed("%.1fx", line.target) : "–",
            line.met(),
            printed("%.0f%%", line.noise() * 100)};
}

void printJoined(const std::vector<std::string> &fields, const char *before, const char *between,
                 const char *after, std::FILE *out)
{
    std::fputs(before, out);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0)
            std::fputs(between, out);
        std::fputs(fields[index].c_str(), out);
    }
    std::fputs(after, out);
}

} // namespace

void printMarkdownHeader(std::FILE *out)
{
    std::fputs("| figure | Tallyhand | baseline | ratio | target | met | noise |\n"
               "|---|---:|---:|---:|---:|---|---:|\n",
               out);
}

void printMarkdown(const Line &line, std::FILE *out)
{
    printJoined(cells(line), "| ", " | ", " |\n", out);
}

void printTsv(const Line &line, std::FILE *out)
{
    std::vector<std::string> fields = cells(line);
    // The cells are already rounded; these two keep six decimals, the noise as a fraction.
    fields.push_back(printed("%.6f", line.ratio()));
    fields.push_back(printed("%.6f", line.noise()));
    printJoined(fields, "", "\t", "\n", out);
}

} // namespace tableline
