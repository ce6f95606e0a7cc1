import type { UnknownAction } from '@reduxjs/toolkit';
import { describe, expect, it } from 'vitest';
import type { AnalysisProgressEvent, QuestionAnalysis, ResourceAnalysis } from '../../foundation/records';
import { setCurrentAnalysis, setCurrentCausalAnalysis, setCurrentQuestionAnalysis } from '../../foundation/store';
import { IDLE_PROGRESS, progressLabel, progressStep, type RunEffect } from './progressStep';

const MAP: ResourceAnalysis = { analysis_id: 'a1', hierarchy: { branches: [{ name: 'One', subbranches: [] }] } };
const QUESTIONS: QuestionAnalysis = {
  bigQuestions: [{ id: 'q1', text: 'Why?' }],
  supportingQuestions: [],
  followUpQuestions: [],
  missingQuestions: [],
  confusions: [],
};
const CAUSAL = { loops: [] };

const loading = (text: string): RunEffect => ({ kind: 'toast', tone: 'loading', text });
const success = (text: string): RunEffect => ({ kind: 'toast', tone: 'success', text });
const error = (text: string): RunEffect => ({ kind: 'toast', tone: 'error', text });
const store = (action: UnknownAction): RunEffect => ({ kind: 'dispatch', action });
const END: RunEffect = { kind: 'endLater' };
const RELEASE: RunEffect = { kind: 'releaseMark' };

describe('progressStep', () => {
  it.each<[string, AnalysisProgressEvent, { isAnalyzing: boolean; progress: number; phase: string }, RunEffect[]]>([
    ['extraction, type absent', { status: 'extraction', percent: 20 }, { isAnalyzing: true, progress: 20, phase: 'extraction' }, [loading('Extracting content for signal analysis...')]],
    ['analysis of the questions', { type: 'question', status: 'analysis', percent: 50 }, { isAnalyzing: true, progress: 50, phase: 'analysis' }, [loading('Analyzing content for question graph...')]],
    ['visualization without a percent', { type: 'causal', status: 'visualization' }, { isAnalyzing: true, progress: 0, phase: 'visualization' }, [loading('Preparing causal visualization...')]],
    ['completed map with its own text', { status: 'completed', percent: 100, analysisResult: MAP, message: 'Map ready' }, { isAnalyzing: false, progress: 100, phase: 'completed' }, [store(setCurrentAnalysis(MAP)), success('Map ready'), END]],
    ['completed map with a follow-up', { type: 'signal', status: 'completed', percent: 100, analysisResult: MAP, hasFollowUp: true }, { isAnalyzing: true, progress: 100, phase: 'completed' }, [store(setCurrentAnalysis(MAP)), success('Insight analysis loaded!'), RELEASE]],
    ['completed questions', { type: 'question', status: 'completed', percent: 100, analysisResult: QUESTIONS }, { isAnalyzing: false, progress: 100, phase: 'completed' }, [store(setCurrentQuestionAnalysis(QUESTIONS)), success('Question analysis loaded!'), END]],
    ['completed causal analysis', { type: 'causal', status: 'completed', percent: 100, analysisResult: CAUSAL }, { isAnalyzing: false, progress: 100, phase: 'completed' }, [store(setCurrentCausalAnalysis(CAUSAL)), success('Causal analysis loaded!'), END]],
    ['completed memory with a follow-up', { type: 'memory', status: 'completed', analysisResult: {}, hasFollowUp: true }, { isAnalyzing: true, progress: 0, phase: 'completed' }, [success('Memory analysis completed!'), RELEASE]],
    ['completed memory without one: no toast', { type: 'memory', status: 'completed', percent: 100, analysisResult: {} }, { isAnalyzing: false, progress: 100, phase: 'completed' }, [END]],
    ['completed of a type it does not know', { type: 'journey' as never, status: 'completed', analysisResult: {}, message: 'ignored' }, { isAnalyzing: false, progress: 0, phase: 'completed' }, [success('Analysis completed!'), END]],
    ['completed without a result: nothing stored or shown', { status: 'completed', percent: 100, message: 'Done' }, { isAnalyzing: false, progress: 100, phase: 'completed' }, [END]],
    ['failed questions', { type: 'question', status: 'failed', percent: 40, error: 'boom' }, { isAnalyzing: true, progress: 40, phase: 'failed' }, [error('Question analysis failed: boom. Please try again.'), store(setCurrentQuestionAnalysis(null)), END]],
    ['failed map', { status: 'failed', percent: 75, error: 'quota' }, { isAnalyzing: true, progress: 75, phase: 'failed' }, [error('Signal analysis failed: quota. Please try again.'), store(setCurrentAnalysis(null)), END]],
    ['failed causal analysis', { type: 'causal', status: 'failed', error: 'x' }, { isAnalyzing: true, progress: 0, phase: 'failed' }, [error('Causal analysis failed: x. Please try again.'), store(setCurrentCausalAnalysis(null)), END]],
    ['failed memory: nothing to empty', { type: 'memory', status: 'failed', error: 'x' }, { isAnalyzing: true, progress: 0, phase: 'failed' }, [error('Memory analysis failed: x. Please try again.'), END]],
    ['failed without an error text', { status: 'failed' }, { isAnalyzing: true, progress: 0, phase: 'failed' }, [error('Signal analysis failed: Unknown error. Please try again.'), store(setCurrentAnalysis(null)), END]],
    ['a status it does not know', { status: 'queued' as never, percent: 5 }, { isAnalyzing: true, progress: 5, phase: 'queued' }, []],
  ])('%s', (_name, event, state, effects) => {
    expect(progressStep(IDLE_PROGRESS, event)).toEqual({ state, effects });
  });

  it.each([
    [{ isAnalyzing: true, progress: 20, phase: 'extraction' }, 'Extraction - 20%'],
    [{ isAnalyzing: true, progress: 40, phase: 'failed' }, 'Failed - 40%'],
    [{ isAnalyzing: true, progress: 100, phase: 'completed' }, 'Completed - 100%'],
  ])('labels %j as %s', (state, label) => {
    expect(progressLabel(state)).toBe(label);
  });
});
