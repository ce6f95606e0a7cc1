import { useCallback, useEffect, useState } from 'react';
import toast from 'react-hot-toast';
import { analyzeSpace } from '../../foundation/api';
import { analysisProgressClient } from '../../foundation/progress';
import { useAppDispatch } from '../../foundation/store';
import { AnalysisRunController, type RunTarget, type ToastTone } from './analysisRunController';
import { IDLE_PROGRESS } from './progressStep';
import { useAfterRender } from './useAfterRender';

// The library keeps loading toasts until they are dismissed; each of the run's
// lasts as long as the others.
const LOADING_TOAST_MS = 3000;

function showToast(tone: ToastTone, text: string): void {
  if (tone === 'loading') toast.loading(text, { duration: LOADING_TOAST_MS });
  else toast[tone](text);
}

/**
 * Runs the analysis of the open resource whenever the insight map is shown
 * for it (see AnalysisRunController). A run is attempted when the space, the
 * open resource, whether the space has resources or the view changes, and not
 * on every new resources list: the analyze answer and the count seeding both
 * replace that list, and must not start a second run.
 */
export function useAnalysisRun(target: RunTarget) {
  const dispatch = useAppDispatch();
  const afterRender = useAfterRender();
  const [progress, setProgress] = useState(IDLE_PROGRESS);
  const [controller] = useState(
    () =>
      new AnalysisRunController({
        subscribe: analysisProgressClient.subscribeToProgress,
        analyze: (spaceId, resourceId) => dispatch(analyzeSpace({ spaceId, resourceId, forceUpdate: false })).unwrap(),
        dispatch,
        afterRender,
        toast: showToast,
        onProgress: setProgress,
      }),
  );
  const { spaceId, resourceId, hasResources, viewType } = target;

  // Another space or resource, or leaving the workspace, ends the run that belongs to the old one.
  useEffect(() => () => controller.abandon(), [controller, spaceId, resourceId]);

  useEffect(() => {
    controller.attempt({ spaceId, resourceId, hasResources, viewType });
  }, [controller, spaceId, resourceId, hasResources, viewType]);

  const resetPhase = useCallback(() => controller.resetPhase(), [controller]);
  return { progress, resetPhase };
}
