#include "gui/phcalc/titration_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "core/chemistry/reagent_database.h"
#include "core/report/report_numbers.h"
#include "gui/widgets/f_edit.h"
#include "gui/widgets/number_exchange.h"
#include "gui/widgets/qt_text.h"

namespace solvara {

namespace {

QString markText(const TitrationMark& mark) {
    return TitrationControls::tr("%1 mL (pH %2)")
        .arg(fromWindows1252(twoDecimals(mark.volume)), fromWindows1252(twoDecimals(mark.pH)));
}

}  // namespace

TitrationControls::TitrationControls(const ReagentDatabase& reagents, QWidget* parent)
    : QWidget(parent),
      reagents_(reagents),
      titrant_(new QComboBox(this)),
      concentration_(numberField(concentrationValue_)),
      lastVolume_(numberField(lastVolumeValue_)),
      step_(numberField(stepValue_)),
      sampleVolume_(numberField(sampleVolumeValue_)),
      sampleVolumeLabel_(new QLabel(tr("&Sample (mL):"), this)),
      result_(new QLabel(this)) {
    // Only a reagent kept as a stock solution can be run in from a burette.
    for (int index = 0; index < reagents.Count(); ++index) {
        const Reagent& reagent = reagents.At(index);
        if (reagent.isSolid || reagent.formula.empty()) continue;
        // By id: an edit of the database may move the reagent, or remove it.
        titrant_->addItem(fromWindows1252(reagent.name), reagent.id);
    }
    const int hydroxide = titrant_->findText(QStringLiteral("sodium hydroxide"));
    if (hydroxide >= 0) titrant_->setCurrentIndex(hydroxide);
    chooseTitrant(titrant_->currentIndex());
    connect(titrant_, &QComboBox::activated, this, [this](int index) {
        chooseTitrant(index);
        Q_EMIT changed();
    });

    auto* layout = new QGridLayout(this);
    const auto add = [&](const QString& label, QWidget* field, int row, int column) {
        auto* text = new QLabel(label, this);
        labelField(*text, *field);
        layout->addWidget(text, row, column);
        layout->addWidget(field, row, column + 1);
    };
    add(tr("&Titrant:"), titrant_, 0, 0);
    add(tr("&Concentration (M):"), concentration_, 0, 2);
    add(tr("&Up to (mL):"), lastVolume_, 1, 0);
    add(tr("S&tep (mL):"), step_, 1, 2);
    labelField(*sampleVolumeLabel_, *sampleVolume_);
    layout->addWidget(sampleVolumeLabel_, 0, 4);
    layout->addWidget(sampleVolume_, 0, 5);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(result_, 2, 0, 1, 6);
    layout->setColumnStretch(6, 1);
    setTabOrder(titrant_, concentration_);
    setTabOrder(concentration_, sampleVolume_);
    setTabOrder(sampleVolume_, lastVolume_);
    setTabOrder(lastVolume_, step_);
    setTabOrder(step_, result_);
}

// A field showing `value` that takes a typed number into it when the user is done with it;
// text that is no number is refused there, as in the other forms.
CFEdit* TitrationControls::numberField(double& value) {
    auto* field = new CFEdit(this);
    exchangeNumber(Exchange::toField, *field, value, 0, defaultDisplayDigits);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 16);
    connect(field, &QLineEdit::editingFinished, this, [this, field, &value] {
        if (exchangeNumber(Exchange::fromField, *field, value, 0, defaultDisplayDigits)) {
            Q_EMIT changed();
        }
    });
    return field;
}

// The stock concentration of the reagent picked is where the concentration starts.
void TitrationControls::chooseTitrant(int index) {
    const Reagent* reagent =
        index < 0 ? nullptr : reagents_.FindById(titrant_->itemData(index).toInt());
    if (reagent != nullptr && reagent->concentration > 0.0) {
        concentrationValue_ = reagent->concentration;
        exchangeNumber(Exchange::toField, *concentration_, concentrationValue_, 0,
                       defaultDisplayDigits);
    }
}

TitrationRequest TitrationControls::request() const {
    TitrationRequest request;
    // A reagent no longer in the database leaves the titrant without a formula, which the
    // titration refuses.
    if (const Reagent* titrant = reagents_.FindById(titrant_->currentData().toInt())) {
        request.titrant = *titrant;
        request.titrant.analyze(true);
    }
    request.titrantConcentration = concentrationValue_;
    request.lastVolume = lastVolumeValue_;
    request.step = stepValue_;
    if (sampleVolume_->isEnabled()) request.sampleVolume = sampleVolumeValue_;
    return request;
}

void TitrationControls::setSampleVolumeNeeded(bool needed) {
    sampleVolume_->setEnabled(needed);
    sampleVolumeLabel_->setEnabled(needed);
}

void TitrationControls::showResult(const Titration& titration) {
    QStringList points;
    for (const TitrationMark& mark : titration.equivalencePoints) points << markText(mark);
    const QString text = points.isEmpty()
                             ? tr("No equivalence point up to this volume.")
                             : tr("Equivalence points: %1").arg(points.join(QStringLiteral("; ")));
    result_->setText(text);
    result_->setAccessibleName(text);
}

void TitrationControls::showFailure(const QString& reason) {
    result_->setText(reason);
    result_->setAccessibleName(reason);
}

}  // namespace solvara
