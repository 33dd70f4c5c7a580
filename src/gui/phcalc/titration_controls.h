#pragma once

#include <QWidget>

#include "core/phcalc/titration.h"

class QComboBox;
class QLabel;

namespace solvara {

class CFEdit;
class ReagentDatabase;

// What a titration window asks for: the titrant (a reagent of the database with a stock), its
// concentration, the volume the curve ends at and its step, and the sample volume when the
// solution ignores volumes. Tells when the user has changed any of them, and shows the
// equivalence points of the last curve, or why there is none, in words.
class TitrationControls : public QWidget {
    Q_OBJECT

  public:
    TitrationControls(const ReagentDatabase& reagents, QWidget* parent = nullptr);

    // The request as the fields last took it.
    TitrationRequest request() const;
    // The sample volume field acts only while the solution ignores volumes.
    void setSampleVolumeNeeded(bool needed);
    void showResult(const Titration& titration);
    void showFailure(const QString& reason);

  Q_SIGNALS:
    void changed();

  private:
    CFEdit* numberField(double& value);
    void chooseTitrant(int index);

    const ReagentDatabase& reagents_;
    // Declared before the fields, which are made showing them.
    double concentrationValue_ = 0.1;  // mol/L
    double lastVolumeValue_ = 30.0;    // mL
    double stepValue_ = 0.05;          // mL
    double sampleVolumeValue_ = 25.0;  // mL
    QComboBox* titrant_;
    CFEdit* concentration_;
    CFEdit* lastVolume_;
    CFEdit* step_;
    CFEdit* sampleVolume_;
    QLabel* sampleVolumeLabel_;
    QLabel* result_;
};

}  // namespace solvara
