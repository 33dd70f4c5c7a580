#include "core/phcalc/titration_plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/report/report_numbers.h"

namespace solvara {

namespace {

constexpr int kLineHeight = 70;
constexpr int kLeft = 250;
constexpr int kRight = 1850;
constexpr int kBoxTop = -380;
constexpr int kBoxBottom = -1580;
constexpr int kUnitsPerPH = (kBoxTop - kBoxBottom) / 14;

constexpr ReportPen kGridPen{{200, 200, 200}, 1, 1};
constexpr ReportPen kFramePen{{0, 0, 0}, 1, 3};
constexpr ReportPen kPHPen{{0, 70, 200}, 2, 4};
constexpr ReportPen kSlopePen{{0, 140, 60}, 1, 3};
constexpr ReportPen kEquivalencePen{{220, 0, 0}, 1, 3};
constexpr ReportColour kHalfColour{230, 120, 0};

// A round step for about `wanted` ticks across `span`: 1, 2 or 5 times a power of ten.
double tickStep(double span, int wanted) {
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) return factor * power;
    }
    return 10.0 * power;
}

class TitrationPlotter {
  public:
    explicit TitrationPlotter(const Titration& titration)
        : titration_(titration),
          lastVolume_(titration.points.empty() ? 1.0 : titration.points.back().volume) {
        double steepest = 0.0;
        for (const TitrationPoint& point : titration.points) {
            if (std::isfinite(point.slope)) steepest = std::max(steepest, std::fabs(point.slope));
        }
        // The right scale ends at a round value at or above the steepest slope.
        if (steepest > 0.0) slopeScaleTop_ = 2.0 * tickStep(steepest, 2);
    }

    Report build() {
        title();
        text(100, -205,
             "of " + shortNumber(titration_.sampleVolume) + " mL of sample with " +
                 titration_.titrantName + " (" + fourDigits(titration_.titrantConcentration) +
                 " M) at " + shortNumber(titration_.temperature) +
                 " \xB0"
                 "C");
        // Each scale's name beside a stroke of its curve's colour.
        line({kLeft, -320}, {kLeft + 60, -320}, kPHPen);
        text(kLeft + 75, -290, "pH", reportSmallFont);
        line({kRight - 300, -320}, {kRight - 240, -320}, kSlopePen);
        text(kRight, -290, "dpH/dV (1/mL)", reportSmallFont, ReportAlignment::right);
        axes();
        report_.items.push_back(ReportClip{ReportRect{kLeft, kBoxTop, kRight, kBoxBottom}});
        curve([](const TitrationPoint& p) { return p.pH; }, 1.0, kPHPen);
        if (slopeScaleTop_ > 0.0) {
            curve([](const TitrationPoint& p) { return std::fabs(p.slope); }, 14.0 / slopeScaleTop_,
                  kSlopePen);
        }
        for (const TitrationMark& mark : titration_.equivalencePoints) markEquivalence(mark);
        for (const TitrationMark& mark : titration_.halfEquivalencePoints) markHalf(mark);
        report_.items.push_back(ReportClip{});
        int y = kBoxBottom - 130;
        y = list("Equivalence points:", titration_.equivalencePoints,
                 "No equivalence point in this range.", y);
        y = list("Half-equivalence points:", titration_.halfEquivalencePoints, "none", y);
        report_.height = -y + kLineHeight;
        return std::move(report_);
    }

    Report explain(const std::string& reason) {
        title();
        text(100, -205, reason);
        report_.height = 205 + 2 * kLineHeight;
        return std::move(report_);
    }

  private:
    void text(int x, int y, std::string content, ReportFont font = reportTextFont,
              ReportAlignment alignment = ReportAlignment::left) {
        report_.items.push_back(ReportText{{x, y}, std::move(content), font, alignment});
    }
    void line(ReportPoint from, ReportPoint to, const ReportPen& pen) {
        report_.items.push_back(ReportLine{from, to, pen});
    }
    void title() { text(100, -100, "Titration", reportTitleFont); }

    int xOf(double volume) const {
        return kLeft + static_cast<int>(std::lround((kRight - kLeft) * volume / lastVolume_));
    }
    static int yOf(double pH) {
        return kBoxBottom + static_cast<int>(std::lround(std::clamp(pH, -1.0, 15.0) * kUnitsPerPH));
    }

    void axes() {
        for (int pH = 0; pH <= 14; pH += 2) {
            line({kLeft, yOf(pH)}, {kRight, yOf(pH)}, kGridPen);
            text(kLeft - 15, yOf(pH) + 15, std::to_string(pH), reportSmallFont,
                 ReportAlignment::right);
        }
        if (slopeScaleTop_ > 0.0) {
            for (const int pH : {0, 7, 14}) {
                text(kRight + 15, yOf(pH) + 15, shortNumber(slopeScaleTop_ * pH / 14.0),
                     reportSmallFont);
            }
        }
        const double step = tickStep(lastVolume_, 10);
        for (int tick = 0; tick * step <= lastVolume_ * (1.0 + 1e-9); ++tick) {
            const double volume = tick * step;
            line({xOf(volume), kBoxBottom}, {xOf(volume), kBoxTop}, kGridPen);
            text(xOf(volume), kBoxBottom - 20, shortNumber(volume), reportSmallFont,
                 ReportAlignment::centre);
        }
        text((kLeft + kRight) / 2, kBoxBottom - 75, "titrant added (mL)", reportSmallFont,
             ReportAlignment::centre);
        report_.items.push_back(ReportPolyline{{{kLeft, kBoxBottom},
                                                {kRight, kBoxBottom},
                                                {kRight, kBoxTop},
                                                {kLeft, kBoxTop},
                                                {kLeft, kBoxBottom}},
                                               kFramePen});
    }

    template <class Value>
    void curve(Value value, double scale, const ReportPen& pen) {
        ReportPolyline polyline{{}, pen};
        polyline.points.reserve(titration_.points.size());
        for (const TitrationPoint& point : titration_.points) {
            const double y = value(point);
            if (!std::isfinite(y)) continue;
            polyline.points.push_back({xOf(point.volume), yOf(y * scale)});
        }
        report_.items.push_back(std::move(polyline));
    }

    void markEquivalence(const TitrationMark& mark) {
        const int x = xOf(mark.volume);
        line({x, kBoxBottom}, {x, kBoxTop}, kEquivalencePen);
        disc(x, yOf(mark.pH), kEquivalencePen.colour);
        text(x + 12, kBoxTop - 12, shortNumber(std::round(mark.volume * 100.0) / 100.0) + " mL",
             reportSmallFont);
    }
    void markHalf(const TitrationMark& mark) { disc(xOf(mark.volume), yOf(mark.pH), kHalfColour); }
    void disc(int x, int y, ReportColour colour) {
        constexpr int kRadius = 14;
        report_.items.push_back(
            ReportDisc{{x - kRadius, y + kRadius, x + kRadius, y - kRadius}, colour});
    }

    int list(const std::string& heading, const std::vector<TitrationMark>& marks,
             const std::string& none, int y) {
        text(100, y, heading);
        y -= kLineHeight;
        if (marks.empty()) {
            text(200, y, none);
            return y - kLineHeight;
        }
        for (const TitrationMark& mark : marks) {
            text(450, y, twoDecimals(mark.volume) + " mL", reportTextFont, ReportAlignment::right);
            text(500, y, "pH " + twoDecimals(mark.pH));
            y -= kLineHeight;
        }
        return y;
    }

    const Titration& titration_;
    double lastVolume_;
    double slopeScaleTop_ = 0.0;  // dpH/dV at the top of the plot; 0 for a flat curve
    Report report_;
};

}  // namespace

Report titrationReport(const Titration& titration) { return TitrationPlotter(titration).build(); }

Report titrationFailureReport(const std::string& reason) {
    return TitrationPlotter(Titration{}).explain(reason);
}

std::string titrationCsv(const Titration& titration) {
    constexpr std::string_view kLineEnd = "\r\n";
    std::string text = "volume (mL),pH,dpH/dV (1/mL)";
    text += kLineEnd;
    for (const TitrationPoint& point : titration.points) {
        text += shortNumber(point.volume) + ',' + threeDecimals(point.pH) + ',' +
                fourDigits(point.slope);
        text += kLineEnd;
    }
    return text;
}

}  // namespace solvara
