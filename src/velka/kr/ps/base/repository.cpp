#include "velka/kr/ps/base/repository.hpp"

#include "velka/kr/ps/base/evaluation.hpp"

template class velka::kr::ps::BasicRepository<velka::kr::BaseFamilyTag, velka::kr::ps::RecordKinds, velka::kr::ps::DlRepositoryPtr>;
template class velka::kr::ps::base::SketchGoalStrategy<dremo::planning::GroundTag>;
template class velka::kr::ps::base::SketchGoalStrategy<dremo::planning::LiftedTag>;
